// The belt. belt/ holds its pieces; this file is the belt's face and the console beneath it.

local announcers = import 'belt/announcers.libsonnet';
local drawer = import 'belt/drawer.libsonnet';
local gadgets = import 'belt/gadgets.libsonnet';
local hum = import 'belt/hum.libsonnet';
local sheets = import 'belt/sheets.libsonnet';
local slot = import 'belt/slot.libsonnet';
local act = import 'lib/actions.libsonnet';
local ui = import 'lib/ui.libsonnet';

local sides = ['L', 'R'];
local atCore(size) = ui.square(400, 110, size);

local belt = ui.script('ScaleSliderBar', { ScaleSlider: 'Size_Slider' }) {
  name: 'Belt',
  rect: [50, 68, 800, 220],
  children: [
    ui.art('belt/strap', [-140, 40, 1080, 144]),
    gadgets.redTail,
    ui.art('belt/body', [110, 0, 580, 224]),
    ui.orbit(400, 110, 9, ui.named('Orbit') + ui.script('StopAnim')),
    ui.art('belt/lens', atCore(100)),
    gadgets.revolvingLens(atCore(100)),
    // The gates of the two title calls. A grand strike puts the upper one out until the next eject.
    ui.lamp(400, 22, ui.brass, ui.named('GVicObj')),
    ui.lamp(400, 198, ui.green, ui.named('VicObj')),
    slot('L').object,
    slot('R').object,
    ui.flash('Core_Flash', atCore(220), ui.cream),
  ],
};

local announce(handler) = act.call('Announcers', handler) + ui.flare('Core_Flash');
local finish(handler) = announce(handler) + act.off('VictorySystem');

local soloLever = ui.lever(
  'Solo_Lever',
  '',
  [214, 302, 152, 112],
  ui.orange,
  announce('DriverSoundController.KelvadoSoundController') + act.play('Solo_Fanfare'),
) {
  // A pull on a full belt switches the group off, which mutes its calls and uncovers the reason.
  local label = [8, 80, 136, 26],
  children+: [
    ui.heading('Solo: one buckle', label, 16, ui.orange) + ui.named('Solo_Label'),
    {
      name: 'One_Side_On_Library',
      children: announcers.oneSideSounds + [
        ui.lamp(132, 20, ui.orange, {}),
        ui.heading('Solo call', label, 18) + { image: { colour: ui.keyTop(ui.navy) } },
      ],
    },
  ],
};

local dualLever = ui.lever(
  'Dual_Lever',
  'Dual call',
  [374, 302, 152, 112],
  ui.teal,
  announce('DriverSoundController.Dual_On_Impact'),
);

// A press shows both slots' notices, but a slot keeps its own off while it is full.
local notices = ui.hidden('Finisher_Notices') + ui.script('DestroyObj_1S') {
  local rect = [8, 8, 136, 94],
  children: [
    ui.heading('Fill both slots first', rect, 18) + ui.well(rect)
    + ui.named(side + '_Notice') + ui.script('DestroyObj')
    for side in sides
  ],
};

local finisherKey = ui.key(
  'Finisher_Key',
  '',
  [534, 302, 152, 112],
  act.play('ui_latch') + ui.flare('Finisher_Notices')
  + act.call('Announcers', 'VictoryControllerOpen.VictoryOpen'),
  ui.red,
) {
  children: [
    ui.art('emblems/burst', ui.square(76, 44, 54), ui.cream),
    ui.lamp(26, 44, ui.brass, ui.hidden('Data_L') + ui.script('CreateObj')),
    ui.lamp(126, 44, ui.brass, ui.hidden('Data_R') + ui.script('CreateObj')),
    ui.heading('Finisher', [0, 80, 152, 26], 18),
    notices,
  ],
};

local choice(name, value, x, colour, handler) =
  ui.key(name, value, [x, 10, 220, 78], finish(handler), colour, 26);

local victoryPanel = ui.panel([214, 302, 472, 112]) + ui.hidden('VictorySystem') + ui.solid {
  children: [
    choice('Victory_Key', 'Victory', 10, ui.green, 'Victory.VictoryData'),
    choice('Grand_Victory_Key',
           'Grand victory',
           242,
           ui.brass,
           'GrandVictoryController.GrandVictoryData'),
    // A fuse: one spark goes out every quarter of a second.
  ] + [
    ui.sliced('ui/round', [14 + i * 56, 96, 52, 6], ui.teal, 3) {
      animator: { duration: 2 - i / 4, alpha: std.repeat([1], 8 - i) + [0] },
    }
    for i in std.range(0, 7)
  ],
};

local hint =
  local rect = [184, 14, 416, 36];
  ui.label('Tap a slot, choose a buckle, then pull Solo call.', rect, 17) + ui.well(rect)
  + ui.named('Hint') + ui.script('AwakeUI', { UI: 'Hint' })
  + { animator: { duration: 4, alpha: [1, 1, 1, 1, 1, 1, 0] } };

ui.toy('Belt', sheets.wallpaperColour, [
  announcers,
  hint,
  belt,
  soloLever,
  dualLever,
  finisherKey,
  gadgets.scripts,
] + [slot(side).card for side in sides] + [gadgets.card(side) for side in sides] + [
  gadgets.revolveKey,
  victoryPanel,
] + hum.objects + sheets.objects + [drawer(side) for side in sides])
