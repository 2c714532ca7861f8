/*
 * Changes the laser's sounds and buttons according to markers for the two devices. Each handler
 * tests its markers first and returns without touching anything if they do not fit. The two sound
 * handlers replace one sound with another, and the third replaces one button with two.
 */
#include "gadgets/laser_tornquil_on_kelvado_controller.h"

namespace kelvado {

LaserTornquilOnKelvadoController::LaserTornquilOnKelvadoController() {
  Field("RarudAD2_Buckle", RarudAD2_Buckle);
  Field("RarudAD2_Set", RarudAD2_Set);
  Field("RarudAD2_GrandVictory_Button", RarudAD2_GrandVictory_Button);
  Field("RarudAD2_Hiden_Button", RarudAD2_Hiden_Button);
  Field("Laser_Buckle", Laser_Buckle);
  Field("Laser_Set_On_Belt", Laser_Set_On_Belt);
  Field("Laser_Finisher_Button", Laser_Finisher_Button);
  Field("Laser_First_Set", Laser_First_Set);
  Field("Laser_After_Set", Laser_After_Set);
  Field("Laser_Trigger_Set", Laser_Trigger_Set);
  Field("Laser_TriggerWith_Set", Laser_TriggerWith_Set);
  Field("Laser_Finish_Mode_Loop", Laser_Finish_Mode_Loop);
  Handler("Laser_Set", &LaserTornquilOnKelvadoController::Laser_Set);
  Handler("Laser_Trigger", &LaserTornquilOnKelvadoController::Laser_Trigger);
  Handler("Boost_Time_With_Laser", &LaserTornquilOnKelvadoController::Boost_Time_With_Laser);
}

void LaserTornquilOnKelvadoController::Laser_Set() {
  // The partner has to be present but not yet set; either test failing leaves Laser_First_Set
  // playing.
  if (!RarudAD2_Buckle->IsOn() || RarudAD2_Set->IsOn()) return;
  Laser_First_Set->Stop();
  Laser_After_Set->Play();
}

void LaserTornquilOnKelvadoController::Laser_Trigger() {
  // Meant: unlike Laser_Set it does not ask whether Virez Ivir ID is in the belt at all.
  if (RarudAD2_Set->IsOn()) return;
  // The plain trigger sound is stopped before its counterpart starts, so that the two do not
  // overlap.
  Laser_Trigger_Set->Stop();
  Laser_TriggerWith_Set->Play();
}

void LaserTornquilOnKelvadoController::Boost_Time_With_Laser() {
  // This handler looks at the laser's own markers, not at those of RarudAD2, although it switches
  // buttons of both.
  if (!Laser_Buckle->IsOn() || Laser_Set_On_Belt->IsOn()) return;
  RarudAD2_GrandVictory_Button->SwitchOff();
  RarudAD2_Hiden_Button->SwitchOn();
  Laser_Finisher_Button->SwitchOn();
}

}  // namespace kelvado
