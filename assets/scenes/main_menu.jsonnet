local act = import 'lib/actions.libsonnet';
local pieces = import 'lib/pieces.libsonnet';
local ui = import 'lib/ui.libsonnet';
local roster = import 'roster.libsonnet';

local toy(column, name, title, blurb, colour, picture, actions) =
  local rect = [18 + column * 219, 128, 207, 230];
  ui.sliced('ui/key', rect, ui.navy) + ui.pressable(name, ui.tap + actions) {
    children: [ui.sliced('ui/round', [8, 10, 191, 136], colour, 10)] + picture + [
      ui.heading(title, [0, 152, 207, 30], 24),
      ui.label(blurb, [12, 180, 183, 40], 15, ui.dim),
    ],
  };

local band(y, height, colour) = { rect: [0, y, 900, height], image: { colour: roster.hex(colour) } };

// Covers the menu while a toy loads, and lifts again should the load fail.
local curtain(name, children) = ui.hidden(name) + ui.solid + ui.script('DestroyObj') + ui.fadeIn {
  rect: ui.canvas,
  image: { colour: ui.night },
  children: [ui.art('belt/lens', ui.square(450, 150, 100))] + children,
};
local draw(name) = act.call(name, 'DestroyObj.ActivateMe') + act.call(name, 'DestroyObj.Des_4_obj');

local open(scene) = draw('Curtain') + act.callWith('Curtain', 'Loadscene.LoadScene', scene);

{
  objects: [
    ui.named('Shell') + ui.script('Quitapp') + ui.script('Ads_Banner')
    + ui.script('Checkinternet', { Check: 'No_Internet' }),
    // Plain rectangles, so that the first frame waits for no large picture.
    band(0, 420, '1b2456'),
    band(196, 96, '5a2f22'),
    band(203, 2, 'b98a55'),
    band(283, 2, 'b98a55'),
    band(292, 8, '131a40'),
    ui.uiSounds,

    ui.art('belt/lens', [262, 36, 76, 76]),
    ui.heading('KELVADO', [352, 34, 320, 58], 60, ui.brass, 'left'),
    ui.label('Pick a toy and make some noise.', [355, 90, 320, 24], 19, ui.cream, 'left'),

    toy(0,
        'Belt_Key',
        'Belt',
        'Two slots and a drawer full of buckles',
        roster.hex('27489c'),
        [ui.art('belt/body', [12, 42, 183, 71]), ui.art('belt/lens', ui.square(103.5, 77, 38))]
        + pieces.buckle(roster.main[19], ui.square(43, 77, 47))
        + pieces.buckle(roster.main[5], ui.square(164, 77, 47)),
        draw('Loading') + act.call('Loading', 'SceneLoader.LoadScene')),

    toy(1,
        'Laser_Key',
        'Laser',
        'Load a card and light up the beam',
        roster.hex('8a2d63'),
        [
          ui.art('laser/body', [16, 34, 176, 88]),
          { rect: [28, 49, 40, 56], children: pieces.card(roster.cards[2] { label: '' }, 0.5) },
        ],
        open('Laser')),

    toy(2,
        'Ardeline_Key',
        'Ardeline',
        'Five forms and seven Morvath buckles',
        roster.hex('16706a'),
        [ui.art('ardeline/wings', [12, 38, 183, 80]), ui.art('ardeline/body', [37, 34, 133, 89])]
        + pieces.buckle(roster.morvaths[0], ui.square(103.5, 78, 58)),
        open('Ardeline')),

    toy(3,
        'Second_Driver_Key',
        'Second Driver',
        'Plug in, install, hack and delete',
        roster.hex('54389c'),
        [
          { rect: [24 + i * 55, 32, 50, 93], children: pieces.controller(roster.controllers[i], 0.6) }
          for i in [0, 1, 2]
        ],
        open('Second Driver')),

    ui.heading('No internet connection. The toys work all the same.', [0, 0, 900, 26], 15)
    + ui.hidden('No_Internet') + { image: { colour: roster.hex('b23a3a') } },

    curtain('Curtain', [
      ui.orbit(450, 150, 2),
      ui.heading('Opening the toy box', [0, 234, 900, 32], 24),
    ]) + ui.script('Loadscene'),

    curtain('Loading', [
      ui.heading('Buckling up', [0, 214, 900, 32], 24),
      ui.panel([270, 254, 360, 28]),
      { name: 'Loading_Bar', rect: [274, 244, 352, 48], slider: { colour: ui.brass, knob: false } },
      ui.label('', [0, 290, 900, 28], 19, ui.dim) + ui.named('Loading_Text'),
      ui.solid { rect: ui.canvas },  // The bar is not for dragging.
    ]) + ui.script('SceneLoader', {
      sceneName: 'Belt',
      loadingSlider: 'Loading_Bar',
      loadingText: 'Loading_Text',
    }),
  ],
}
