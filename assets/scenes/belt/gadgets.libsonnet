// The gadgets that sit in a slot: the laser, Virez Ivir ID and the two halves of Dedev Urar AD.

local act = import '../lib/actions.libsonnet';
local ui = import '../lib/ui.libsonnet';
local hum = import 'hum.libsonnet';
local roster = import 'roster.libsonnet';
local rules = import 'rules.libsonnet';

local opposite = roster.opposite;
local revolveKey = 'Rarud_AD_IX_Revolve_On_Button';
local loops = ['Laser_RarudAD2_Set_Loop', 'Laser_RarudAD2_Finisher_Loop', 'Laser_Finish_Mode_Loop'];
local hush = act.each(act.stop, loops) + act.on('Below_Overdrive');

// Winds both finisher loops up for the laser's finish to let go. Until then the set loop goes unheard.
local overdrive =
  hum.pause + act.off('Below_Overdrive') + act.each(act.play, ['RarudAD2_Overdrive'] + loops[1:]);

// The combination set stops the hum, and on the same terms this tells the hum's key.
local humRule(laser) =
  rules.showIfUnsetPair(laser + '_Hum', laser + '_Laser', opposite(laser) + '_RarudAD2', hum.pausedKey);

// There is one script for each way round that the laser and Virez Ivir ID can sit.
local callPair(laserSide, handler) =
  act.call(laserSide + '_Laser_Pair', 'LaserTornquilOnKelvadoController.' + handler);

local pair(laser) =
  local virez = opposite(laser);
  ui.named(laser + '_Laser_Pair') + ui.script('LaserTornquilOnKelvadoController', {
    RarudAD2_Buckle: virez + '_RarudAD2',
    RarudAD2_Set: virez + '_RarudAD2_Set',
    RarudAD2_GrandVictory_Button: virez + '_RarudAD2_GrandVictory_Button',
    RarudAD2_Hiden_Button: virez + '_RarudAD2_Hiden_Button',
    Laser_Buckle: laser + '_Laser',
    Laser_Set_On_Belt: laser + '_Laser_Set',
    Laser_Finisher_Button: laser + '_Laser_Finisher_Button',
    Laser_First_Set: 'Laser_First_Set',
    Laser_After_Set: 'Laser_After_Set',
    Laser_Trigger_Set: 'Laser_Trigger_Set',
    Laser_TriggerWith_Set: 'Laser_TriggerWith_Set',
    Laser_Finish_Mode_Loop: 'Laser_Finish_Mode_Loop',
  });

// Either of the two leaving undoes all that they did together.
local partPair(laser) =
  hush + hum.resume
  + act.on(opposite(laser) + '_RarudAD2_GrandVictory_Button')
  + act.off(opposite(laser) + '_RarudAD2_Hiden_Button')
  + act.off(laser + '_Laser_Finisher_Button');

// The scripts ask for items that are not set yet, so they go ahead of the set marker.
local member(name, laser, whenSet) = {
  onInsert: act.on(name + '_Card'),
  onSet: act.call('Gadgets', 'SetController.Set_Impact') + humRule(laser).apply + whenSet + act.on(name + '_Set'),
  onEject: act.off(name + '_Card') + act.off(name + '_Set') + partPair(laser),
};

{
  laser(side):: member(side + '_Laser', side, act.play('Laser_First_Set') + callPair(side, 'Laser_Set')),
  virez(side):: member(side + '_RarudAD2', opposite(side), []),

  dedevHalf(side):: {
    emblem: if side == 'L' then 'left_half' else 'right_half',
    onInsert: act.call('Gadgets', 'DedevUrarAD_Controller.Revolve_On_Button_Impact'),
    onSet: act.on('Set_Rarud_AD_IX_' + side) + act.off(revolveKey),
    onEject: act.off('Set_Rarud_AD_IX_' + side) + act.off(revolveKey) + act.off('Revolving_Lens'),
  },

  afterChange(side)::
    if side == 'R' then act.call('Gadgets', 'DedevUrarAD_Controller.Red_Tail_Check') else [],

  scripts: {
    name: 'Gadgets',
    scripts: {
      SetController: {
        [side + '_' + kind + field]: side + '_' + kind + (if field == '_Set' then field else '')
        for side in ['L', 'R']
        for kind in ['Laser', 'RarudAD2']
        for field in ['_Buckle', '_Set']
      } + ui.namesakes(loops[:2] + ['Kelvado_Driver_Loop']),
      DedevUrarAD_Controller: {
        Rarud_AD_IX_L: 'L_RarudAD_IX',
        Rarud_AD_IX_R: 'R_RarudAD_IX',
        Set_Rarud_AD_IX_L: 'Set_Rarud_AD_IX_L',
        Set_Rarud_AD_IX_R: 'Set_Rarud_AD_IX_R',
        Rarud_AD_IX_Revolve_On_Button: revolveKey,
        Red_Tail_Set: 'Red_Tail_Set',
      },
    },
    children:
      [pair('L'), pair('R'), ui.hidden('Set_Rarud_AD_IX_L'), ui.hidden('Set_Rarud_AD_IX_R')]
      + [humRule('L').object, humRule('R').object]
      + [{ name: 'Below_Overdrive', children: [ui.loop(loops[0])] }]
      + [ui.loop(name) for name in loops[1:]]
      + ui.sounds([
        'Laser_First_Set',
        'Laser_After_Set',
        'Laser_Trigger_Set',
        'Laser_TriggerWith_Set',
        'Laser_Finish',
        'Boost_Time',
        'RarudAD2_Grand_Victory',
        'RarudAD2_Overdrive',
        'Revolve_On',
      ]),
  },

  // Two keys for whichever of the pair sits in this slot, over the slot's advice.
  card(side)::
    local upper = [34, 6, 154, 48];
    local lower = [34, 58, 154, 48];
    local card(name, children) = ui.panel([0, 0, 194, 112]) + ui.hidden(name + '_Card') {
      children: [ui.art('ui/lamp_socket', ui.square(18, 46, 32)), ui.label('Set', [2, 60, 32, 18], 13, ui.dim)] + children,
    };
    local whileSet(name, children=[]) = ui.hidden(name + '_Set') {
      children: [ui.lamp(18, 46, ui.teal, {})] + children,
    };
    local advice(value) = ui.label(value, lower, 13, ui.dim) + ui.well(lower);
    local flare = ui.flare('Core_Flash');
    local laser = side + '_Laser';
    local virez = side + '_RarudAD2';
    {
      rect: [if side == 'L' then 12 else 694, 302, 194, 112],
      children: [
        card(laser, [
          ui.key(laser + '_Trigger_Key',
                 'Trigger',
                 upper,
                 act.play('Laser_Trigger_Set') + callPair(side, 'Laser_Trigger') + flare,
                 ui.blue),
          advice('For a finish: Boost time\non Virez Ivir ID first,\nthen set the laser.'),
          whileSet(laser, [advice('Too late for Boost time.\nEject the laser and\nput it in again.')]),
          ui.key(laser + '_Finisher_Button',
                 'Laser finish',
                 lower,
                 hush + act.play('Laser_Finish') + flare,
                 ui.red) + ui.popIn { active: false },
        ]),
        card(virez, [
          whileSet(virez),
          ui.key(virez + '_Boost_Time_Key',
                 'Boost time',
                 upper,
                 act.play('Boost_Time') + callPair(opposite(side), 'Boost_Time_With_Laser') + flare,
                 ui.blue),
          ui.key(virez + '_GrandVictory_Button',
                 'Grand victory',
                 lower,
                 hush + act.play('RarudAD2_Grand_Victory') + flare,
                 ui.brass),
          ui.key(virez + '_Hiden_Button', 'Overdrive', lower, overdrive + flare, ui.violet)
          + ui.popIn { active: false },
        ]),
      ],
    },

  redTail: ui.art('belt/red_tail', [652, 172, 150, 48]) + ui.named('Red_Tail_Set'),

  revolvingLens(rect):: ui.art('buckles/legend_rim', rect) + ui.hidden('Revolving_Lens') {
    animator: { duration: 1.4, turn: [0, 720] },
    children: [
      ui.art('buckles/legend_enamel', ui.inside(rect), ui.violet),
      ui.art('emblems/left_half', ui.square(42, 50, 56), ui.cream),
      ui.art('emblems/right_half', ui.square(58, 50, 56), ui.brass),
    ],
  },

  // Sets both halves at once.
  revolveKey: ui.key(
    revolveKey,
    'Revolve on',
    [386, 150, 128, 56],
    act.play('Revolve_On') + act.restart('Revolving_Lens') + act.off(revolveKey)
    + act.each(act.on, [
      name
      for side in ['L', 'R']
      for name in ['Set_Rarud_AD_IX_' + side, 'Set_' + side, side + '_Set_Advice']
    ]),
    ui.violet,
  ) + ui.script('RevolveOnButton') + ui.popIn { active: false },
}
