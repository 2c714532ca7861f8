// Every clip's recipe, under the clip's name.

local music = import 'music.libsonnet';
local roster = import 'roster.libsonnet';

local call = music.call, shout = music.shout, loop = music.loop, effect = music.effect;
local sweep = music.sweep, click = music.click;
local host = music.host;
local voices = { L: music.left, R: music.right };
local sides = ['L', 'R'];

// The label, spelt so that the voices get it right.
local spoken(item) = std.get({
  RarudAD2: 'Virez Ivir I D',
  RarudAD_III: 'Rarud A D three',
  RarudAD_IX: 'Dedev Urar A D',
  Ustrenn2: 'Ustrenn two',
}, item.kind, item.label);
local titled(item) = (if item.shape == 'legend' then 'Legend, ' else '') + spoken(item) + '!';

local slotSeconds(item, side) =
  if 'slotSeconds' in item then item.slotSeconds
  else if side == 'L' && 'leftSeconds' in item then item.leftSeconds
  else item.seconds;
// The right Spear's one-side call is given longer than its others.
local soloSeconds(item) = if item.kind == 'Spear' then 4.4 else item.seconds;

local ratchet(count) = std.repeat([click(0.03, 3500), music.rest(0.015)], count);
local zap(count) = std.repeat([sweep(0.14, 'sawtooth', 2400, 180)], count);
local blast = [zap(3) + [sweep(1.2, 'sawtooth', 900, 40)], [music.rest(0.42), click(1.2, 900)]];

local controls = {
  ui_tap: effect([[sweep(0.06, 'sine', 900, 600)]]),
  ui_insert: effect([[click(0.2, 1200), click(0.03, 5000), sweep(0.14, 'sine', 240, 90)]]),
  ui_eject: effect([[click(0.03, 5000), sweep(0.22, 'triangle', 200, 720)]]),
  ui_latch: effect([ratchet(2) + [sweep(0.12, 'square', 180, 70)]]),
  ui_lever: effect([ratchet(5) + [sweep(0.16, 'sine', 200, 60)]]),
};

local belt = {
  Dual_On: call(host, 'Both slots!', 'Dual', 2.3),
  Ready_Fight: call(host, 'Stand ready. Go!', 'Ready', 2.8),
  Dual_Ready_Fight: call(host, 'Side by side. Go!', 'Ready', 3),
  Solo_Fanfare: effect([
    [music.note(0.11, 'triangle', degree, '0.5') for degree in [0, 2, 4, 7]]
    + [music.note(0.5, 'triangle', 9, '0.5')],
  ]),
  Kelvado_Driver_Loop: effect([
    std.repeat([music.note(0.875, 'sine', degree, '0.5') for degree in [-14, -10]], 2),
    [music.note(1.75, 'triangle', degree, '0.15') for degree in [-7, -5]],
  ]),
  // A title is over before the left turn begins, which the hyper call takes in the left call's place.
  VicSound: shout(host, 'Victory!'),
  GVicSound: shout(host, 'Grand victory!', 0.28),
  GrandStrike_Sound: music.speak(host, 'Grand strike!') + effect([zap(1)]),
  Hyper: music.turn('L') + music.speak(music.left, 'Hyper!') + effect([zap(6)]),
  Fever_Draw: effect([
    [
      music.note(0.1, 'square', [0, 4, 2, 7, 4, 9][i % 6] + std.floor(i / 10), '0.3')
      for i in std.range(0, 26)
    ] + [music.note(0.9, 'square', 14, '0.3')],
  ]),
  Skill: call(host, 'Memory turned to skill!', 'Skill', 3.5),
};

local buckles = {
  [item.kind + '_On']: call(host, titled(item), item.kind, soloSeconds(item))
  for item in roster.solo
} + {
  [side + '_' + item.kind + '_On']:
    call(voices[side], titled(item), item.kind, slotSeconds(item, side))
  for item in roster.paired
  for side in sides
} + {
  [side + '_' + item.kind + '_V']:
    music.victory(side, voices[side], spoken(item) + { L: ' strike!', R: ' finish!' }[side], item.kind)
  for item in roster.fighters
  for side in sides
} + {
  [roster.standbyLoop(item, side)]: loop(item.kind)
  for item in roster.fighters
  for side in (if item.kind == 'Jet' then sides else ['L'])
} + {
  [item.call]: call(host, spoken(item) + ' and Boost, in harmony!', item.kind, 7)
  for item in roster.combos
} + {
  [item.kind]: call(host, 'Super ' + spoken(item) + '!', item.kind, 4.5)
  for item in roster.supers
} + {
  [item.kind + '_Set']: call(host, spoken(item) + '!', item.kind, 4)
  for item in roster.fevers
};

local beltGadgets = {
  Laser_RarudAD2_Set_Loop: loop('Laser and Virez'),
  Laser_RarudAD2_Finisher_Loop: loop('Overdrive'),
  Laser_Finish_Mode_Loop: effect([std.repeat([sweep(0.4375, 'triangle', 220, 880)], 4)]),
  Laser_First_Set: shout(music.left, 'Laser, set.'),
  Laser_After_Set: shout(music.right, 'Laser, linked.'),
  Laser_Trigger_Set: effect([zap(1)]),
  Laser_TriggerWith_Set: effect([zap(4)]),
  Laser_Finish: music.speak(host, 'Laser finish!') + effect(blast),
  Boost_Time: call(host, 'Boost time!', 'Boost', 2.5),
  RarudAD2_Grand_Victory: call(host, 'Virez Ivir, grand victory!', 'RarudAD2', 5),
  RarudAD2_Overdrive: shout(host, 'Overdrive!'),
  Revolve_On: call(host, 'Revolve on! Two halves, one whole!', 'RarudAD_IX', 5),
};

local finishMode(mode) = {
  [mode + '_Finish_Mode']: shout(music.right, mode + ' finish mode.'),
  [mode + '_Finish_Loop']: loop(mode),
  [mode + '_Finish']: music.speak(music.left, mode + ' beam!') + effect(blast),
};

local laser = finishMode('Primary') + finishMode('Premium') + {
  Loop_Set: loop('Card'),
} + {
  [card.kind + '_Set']: call(music.right, card.label + ', set.', card.kind, card.seconds)
  for card in roster.cards
} + {
  [card.kind + '_Loading']: call(music.left, 'Laser on! Loading ' + card.label + '.', card.kind, 5)
  for card in roster.cards
};

local ardeline = {
  Set_Warning_Sound: shout(music.right, 'Set. Warning.'),
  Set_Creation_Sound: shout(music.right, 'Set. Creation.'),
  Set_Buckle_Sound: call(music.right, 'Docked.', 'Ardeline', 1.4),
  WouldYourLikeACustonSelection_Sound: call(music.right, 'Would you like a custom selection?', 'Ardeline', 4),
  Hybrid_Sound: shout(music.left, 'Hybrid!', 0.4),
  AllMighty_Sound: shout(music.left, 'Almighty!', 0.3),
  Morvath_AllMighty_Sound: call(music.left, 'Morvath almighty!', 'Almighty', 5),
  Morvath_Strike_Sound: music.speak(music.left, 'Morvath strike!') + effect(blast),
  Morvath_Victory_Sound: call(music.left, 'Morvath victory!', 'Hybrid', 5),
  Morvath_Finisher_Sound: call(music.left, 'Morvath finisher!', 'Almighty', 6),
  Warning_Loop_Shot_Sound: effect([std.repeat([sweep(0.35, 'triangle', 440, 880)], 4)]),
  Warning_Loop_Sound: loop('Warning'),
  Creation_Loop_Sound: loop('Creation'),
  Strike_Charge: effect([[sweep(0.25, 'sawtooth', 110 + 40 * i, 330 + 110 * i) for i in std.range(0, 7)]]),
} + {
  [line[0] + 'Morvath_' + item.kind + '_Sound']:
    call(line[1], line[2] + item.label + '!', 'Morvath ' + item.kind, line[3])
  for item in roster.morvaths
  for line in [
    ['', music.left, 'Morvath ', 3],
    ['Active_', host, 'Active, Morvath ', 4.5],
    ['Deploy_Power_Systems_', host, 'Deploy power systems. Morvath ', 5.5],
  ]
};

local secondDriver = {
  Install: shout(music.right, 'Install.', 0.3),
  Hacking: shout(music.right, 'Hacking.', 0.3),
  Delete: music.speak(music.right, 'Delete.') + effect([[sweep(0.5, 'square', 900, 60)]]),
  Power_Down: effect([[click(0.03, 5000), sweep(1, 'sawtooth', 600, 40)]]),
} + {
  [each.kind + '_Active']: call(music.left, spoken(each) + ', active!', each.kind, 3)
  for each in roster.controllers
} + {
  [each.kind + '_Hacking_Loop']: loop(each.kind)
  for each in roster.controllers
};

local clips = controls + belt + buckles + beltGadgets + laser + ardeline + secondDriver;
{ [name + '.sh']: clips[name] for name in std.objectFields(clips) }
