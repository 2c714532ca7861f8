// The laser: put a card in, set it, switch the laser on, then finish.

local act = import 'lib/actions.libsonnet';
local pieces = import 'lib/pieces.libsonnet';
local ui = import 'lib/ui.libsonnet';
local roster = import 'roster.libsonnet';

local cards = roster.cards;
local normalCards = cards[:4];
local header(mode) = mode + '_Finish_Mode_Sound_Header';
local calls = [card.kind + suffix for card in cards for suffix in ['_Set', '_Loading']];
local leds = [card.kind + '_LED' for card in normalCards] + ['Support_LED'];
local stepRect(step) = [296 + step * 200, 336, 192, 72];

local disarm = act.each(act.off, ['Set', 'LaserOn_button', header('Primary'), header('Premium')]);

// Switching the group of calls off and on again cuts whatever is sounding in it.
local empty =
  disarm + act.each(act.off, leds) + act.call('Window', 'HideObject.Hide_Impact')
  + act.call('Tray', 'ShowList.Show_Impact') + act.restart('Calls') + act.off('Loaded');

local trayCard(index) =
  local card = cards[index];
  local rect = [10 + index % 3 * 86, 10 + std.floor(index / 3) * 120, 80, 112];
  local name = card.kind + '_Pick';
  ui.well(rect) {
    children: [
      ui.pressable(name, act.play('ui_insert') + empty + act.off(name) + act.on(card.kind + '_Card')
                         + act.on('Loaded'))
      + { rect: ui.inside(rect), children: pieces.card(card, 1) },
    ],
  };

local led(index) =
  local card = (normalCards + [{ label: 'Support', colour: ui.brass }])[index];
  local y = 54 + index * 30;
  {
    children: [
      ui.lamp(180, y, card.colour, ui.hidden(leds[index]), 30),
      ui.label(card.label, [196, y - 12, 66, 24], 15, align='left'),
    ],
  };

local gadget = ui.art('laser/body', [296, 76, 460, 230]) {
  children: [
    ui.label('No card', [24, 30, 122, 168], 17, ui.dim),
    ui.named('Window') + ui.script('HideObject', { targetObject: 'Window' }) {
      children: [
        ui.hidden(card.kind + '_Card') + ui.slideIn(-120, 0)
        + { rect: [29, 36, 112, 157], children: pieces.card(card, 1.4) }
        for card in cards
      ],
    },
    ui.art('ui/glow', ui.square(309, 114, 84), ui.teal) + ui.hidden('Set') + ui.fadeIn,
  ] + [led(i) for i in std.range(0, 4)],
};

// A finish mode: its beam, and a key that charges it and gives way to one that fires it.
local finishMode(mode, colour, keyColour, value) =
  local own(name) = mode + '_' + name;
  local blast = act.off(own('Blast')) + act.call(own('Blast'), 'CreateObj_01S.Cre_obj1S')
                + act.call(own('Blast'), 'DestroyObj_1S.Des_obj1S');
  ui.hidden(header(mode)) {
    children: [
      ui.art('laser/beam', [746, 115, 150, 150], colour) + ui.slideIn(-20, 0),
      ui.flash(own('Blast'), ui.square(780, 190, 230), colour) + ui.script('CreateObj_01S'),
      ui.advice('Charge the finish mode, then fire.'),
      ui.key(own('Charge_Key'),
             value,
             stepRect(2),
             act.play(own('Finish_Mode')) + act.call(own('Fire_Key'), 'CreateObj_025S.Cre_obj1S'),
             keyColour,
             21) + ui.popIn,
      ui.sound(own('Finish_Mode')),
      ui.sound(own('Finish')),
      ui.key(own('Fire_Key'),
             'Fire!',
             stepRect(2),
             act.off(own('Fire_Key')) + act.play(own('Finish')) + blast,
             ui.red,
             28)
      + ui.script('CreateObj_025S') + ui.popIn
      + { active: false, children: [ui.loop(own('Finish_Loop'), { autoplay: true })] },
    ],
  };
local uncharge = act.off('Primary_Fire_Key') + act.off('Premium_Fire_Key');

ui.toy('Laser', roster.hex('6b2558'), [
  ui.script('LaserTornquilController', ui.namesakes(
    [card.kind + '_Card' for card in cards] + calls + leds
    + ['Set', 'Loop_Set', 'LaserOn_button', header('Primary'), header('Premium')]
  )) { name: 'Calls', children: ui.sounds(calls) + [ui.loop('Loop_Set')] },

  ui.advice('Tap a card to put it into the laser.'),
  ui.panel([12, 68, 272, 252]) + ui.named('Tray')
  + ui.script('ShowList', { List_Show: [card.kind + '_Pick' for card in cards] })
  + { children: [trayCard(i) for i in std.range(0, 5)] },
  gadget,

  ui.vacancy('Eject card', [12, 336, 272, 72]),
  ui.vacancy('1  Set', stepRect(0)),
  ui.vacancy('2  Laser on', stepRect(1)),
  ui.vacancy('3  Finish mode', stepRect(2)),

  ui.hidden('Loaded') {
    children: [
      ui.advice('Set the card, then switch the laser on.'),
      ui.key('Eject_Key', 'Eject card', [12, 336, 272, 72], act.play('ui_eject') + empty, size=21),
      ui.key('Set_Key',
             'Set',
             stepRect(0),
             act.play('ui_latch') + disarm + uncharge
             + act.call('Calls', 'LaserTornquilController.Set_Impact'),
             ui.blue,
             21),
    ],
  },
  ui.key('LaserOn_button',
         'Laser on',
         stepRect(1),
         ui.tap + act.call('Calls', 'LaserTornquilController.LaserOn_Impact') + act.on('Set')
         + act.off('LaserOn_button'),
         ui.green,
         21) + ui.popIn { active: false },
  finishMode('Primary', ui.teal, ui.violet, 'Finish mode'),
  finishMode('Premium', ui.brass, ui.brass, 'Premium finish'),
])
