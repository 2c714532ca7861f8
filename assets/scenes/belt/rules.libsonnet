// An action cannot test a marker. Where one has to, it borrows a gadget's script that makes the same
// test, bound to other objects. Each rule is an `object` for the scene and the actions that `apply` it.

local act = import '../lib/actions.libsonnet';
local ui = import '../lib/ui.libsonnet';

local rule(name, class, handler, fields) = {
  object: ui.named(name + '_Rule') + ui.script(class, fields),
  apply: act.call(name + '_Rule', class + '.' + handler),
};

{
  // Unless `marker` is on, stops the one sound and plays the other.
  swapUnless(name, marker, stopped, played):: rule(name, 'LaserTornquilOnKelvadoController', 'Laser_Trigger', {
    RarudAD2_Set: marker,
    Laser_Trigger_Set: stopped,
    Laser_TriggerWith_Set: played,
  }),

  // If both items are in and neither is set, switches `shown` on.
  showIfUnsetPair(name, one, other, shown):: rule(name, 'DedevUrarAD_Controller', 'Revolve_On_Button_Impact', {
    Rarud_AD_IX_L: one,
    Rarud_AD_IX_R: other,
    Set_Rarud_AD_IX_L: one + '_Set',
    Set_Rarud_AD_IX_R: other + '_Set',
    Rarud_AD_IX_Revolve_On_Button: shown,
  }),
}
