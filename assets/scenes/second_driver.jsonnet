// The second driver: three bays, each with a controller and a screen for its panels.

local act = import 'lib/actions.libsonnet';
local pieces = import 'lib/pieces.libsonnet';
local ui = import 'lib/ui.libsonnet';
local roster = import 'roster.libsonnet';

local controllers = roster.controllers;
local ofEach(suffixes) = [each.kind + suffix for each in controllers for suffix in suffixes];
local blip(lamp) = act.call(lamp, 'DestroyObj_025S.ActivateMe') + act.call(lamp, 'DestroyObj_025S.Des_obj1S');
local driver(handler) =
  act.call('Driver', 'FaldrethDriverController.' + handler) + act.each(blip, ofEach(['_Blip']));

local bay(index) =
  local controller = controllers[index];
  local own(suffix) = controller.kind + suffix;
  local screen = [121, 45, 144, 162];
  local keyRect = [10, 100, 124, 52];
  local blank = act.call(own('_Screen'), 'HideObject.Hide_Impact');
  // A controller takes a second to light up.
  local plugIn = act.play('ui_insert') + act.on(own('_Controller')) + act.off(own('_Lamp'))
                 + act.call(own('_Lamp'), 'CreateObj_1S.Cre_obj1S');
  local lamp = ui.lamp(42, 130, ui.green, ui.hidden(own('_Lamp')) + ui.script('CreateObj_1S'), 20);

  local panel(name, title, colour, children) =
    ui.sliced('ui/round', ui.inside(screen), roster.hex(colour), 12) + ui.hidden(own(name))
    + ui.solid + ui.fadeIn + { children: [ui.heading(title, [0, 10, 144, 28], 20)] + children };
  local emblem(art) = ui.art(art, ui.square(72, 68, 46), ui.cream);

  local bars = [
    ui.sliced('ui/round', [22 + i * 21, 48, 16, 46], ui.teal, 4) {
      animator: { duration: 0.5 + i * 0.13, loop: true, alpha: [0.2, 1, 0.2] },
    }
    for i in std.range(0, 4)
  ];

  ui.art('second_driver/bay', [12 + index * 296, 72, 284, 236]) {
    children: [
      ui.heading(controller.label, [28, 12, 160, 28], 20, align='left'),

      ui.pressable(own('_Bay'), plugIn) {
        rect: [22, 48, 84, 156],
        children: [
          ui.art('icons/plus', ui.square(42, 60, 32), ui.teal),
          ui.heading('Plug in', [0, 84, 84, 24], 17, ui.teal),
        ],
      },
      ui.label('No signal', screen, 16, ui.faded(ui.dim, 0.7)),
      ui.lamp(252, 25, ui.green, ui.hidden(own('_Blip')) + ui.script('DestroyObj_025S')),

      {
        name: own('_Dock'),
        children: [
          ui.pressable(own('_Controller'),
                       act.play('ui_eject') + act.off(own('_Controller')) + blank)
          + ui.slideIn(0, -70)
          + { active: false, rect: [22, 48, 84, 156], children: pieces.controller(controller, 1) + [lamp] },
        ],
      },

      ui.named(own('_Screen')) + ui.script('HideObject', { targetObject: own('_Screen') }) {
        rect: screen,
        children: [
          panel('_Install_UI', 'Install', '1c4a8c', [
            emblem('emblems/' + controller.emblem),
            ui.key(own('_Hack_Key'),
                   'Hack',
                   keyRect,
                   act.play('Hacking') + act.off(own('_Install_UI')) + act.on(own('_Hacking_UI')),
                   ui.green),
          ]),
          panel('_Hacking_UI', 'Hacking', '0d4a44', bars + [
            ui.label('Show panels again to delete', [10, 102, 124, 50], 15),
            ui.loop(own('_Hacking_Loop'), { autoplay: true, volume: 0.35 }),
          ]),
          panel('_Delete_UI', 'Delete', '7a1f2e', [
            emblem('emblems/skull'),
            ui.key(own('_Delete_Key'),
                   'Delete',
                   keyRect,
                   act.play('Delete') + act.call(own('_Screen'), 'HideObject.Destroy_Impact'),
                   ui.red),
          ]),
        ],
      },
    ],
  };

local keyRect(index) = [12 + index * 296, 328, 284, 80];

ui.toy('Second Driver', roster.hex('40297e'), [
  {
    name: 'Driver',
    scripts: {
      FaldrethDriverController: ui.namesakes(
        ['Install']
        + ofEach(['_Controller', '_Install_UI', '_Hacking_UI', '_Delete_UI', '_Active'])
      ),
      // The controllers come out at once; their screens take a second to die.
      HideObjectsList: { Hide_List: ofEach(['_Dock']), Destroy_List: ofEach(['_Screen']) },
      Ads_Interstitial: {},
    },
    children: ui.sounds(['Install', 'Hacking', 'Delete', 'Power_Down'] + ofEach(['_Active'])),
  },

  ui.advice('Plug in controllers, install them, then show their panels.'),
  ui.art('belt/strap', [-90, 118, 1080, 144]),
] + [bay(i) for i in [0, 1, 2]] + [
  ui.key('Install_Key', 'Install', keyRect(0), ui.tap + driver('Install_Impact'), ui.blue, 24),
  ui.key('Panels_Key', 'Show panels', keyRect(1), ui.tap + driver('UI_Impact'), ui.violet, 24),
  ui.key('Power_Down_Key',
         'Unplug all',
         keyRect(2),
         act.play('Power_Down') + act.call('Driver', 'HideObjectsList.HideImpacts'),
         size=24),
])
