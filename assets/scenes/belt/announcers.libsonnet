// The belt's calls and loops, and the scripts that play them. Markers and sounds bear the names of
// the fields they are bound to.

local ui = import '../lib/ui.libsonnet';
local roster = import 'roster.libsonnet';

local sides = ['L', 'R'];
local forSlots(items, suffix='') = [side + '_' + item.kind + suffix for side in sides for item in items];
local namesakes = ui.namesakes;

// These would talk over one another on a full belt. Dedev's call is made for one, so it is not here.
local oneSideCalls = ['Ready_Fight'] + [item.kind + '_On' for item in roster.solo if item != roster.dedev];
local beltCalls =
  ['Dual_On', 'Dual_Ready_Fight', 'RarudAD_IX_On']
  + forSlots(roster.paired, '_On')
  + [item.call for item in roster.combos]
  + [item.kind for item in roster.supers];
local victoryCalls = ['Hyper'] + forSlots(roster.fighters, '_V');
local standbyLoops =
  std.set([roster.standbyLoop(item, side) for side in sides for item in roster.fighters]);

{
  name: 'Announcers',
  oneSideSounds:: ui.sounds(oneSideCalls + ['Solo_Fanfare']),
  scripts: {
    DriverSoundController: namesakes(
      oneSideCalls + beltCalls
      + forSlots(roster.paired + [roster.wrendal, roster.laser, roster.superBuckle] + roster.fevers)
      + ['R_RarudAD_IX', 'L_Buckle', 'R_Buckle', 'One_Side_On_Library']
    ) { LaserRarudAD_Loop_Sound: 'Laser_RarudAD2_Set_Loop' },

    Victory: namesakes(
      victoryCalls + standbyLoops + forSlots(roster.fighters) + ['VicObj', 'VicSound']
    ) { L_Main_Hyper: 'L_Hyper', R_Main_Hyper: 'R_Hyper' },

    GrandVictoryController: namesakes(
      victoryCalls + forSlots(roster.fighters + [roster.hyper])
      + ['GVicObj', 'GVicSound', 'GrandStrike_Sound', 'Set_L', 'Set_R']
    ),

    VictoryControllerOpen: namesakes(['Data_L', 'Data_R', 'VictorySystem']),
  },
  children:
    ui.sounds(beltCalls + victoryCalls + ['VicSound', 'GVicSound', 'GrandStrike_Sound'])
    + ui.sounds([item.kind + '_Set' for item in roster.fevers] + ['Fever_Draw'])
    // Soft enough for a grand victory, which leaves them running, to be heard over two.
    + [ui.loop(name, { volume: 0.2 }) for name in standbyLoops],
}
