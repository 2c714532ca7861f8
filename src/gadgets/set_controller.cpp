/*
 * Looks for a laser on one side with its partner on the opposite side, neither of them set, and
 * replaces the driver's loop with a shared one. Set_Impact starts a routine for this because the
 * change includes a wait.
 */
#include "gadgets/set_controller.h"

namespace kelvado {

SetController::SetController() {
  SideFields("Laser_Buckle", Laser_Buckle);
  SideFields("RarudAD2_Buckle", RarudAD2_Buckle);
  SideFields("Laser_Set", Laser_Set);
  SideFields("RarudAD2_Set", RarudAD2_Set);
  Field("Laser_RarudAD2_Set_Loop", Laser_RarudAD2_Set_Loop);
  Field("Laser_RarudAD2_Finisher_Loop", Laser_RarudAD2_Finisher_Loop);
  Field("Kelvado_Driver_Loop", Kelvado_Driver_Loop);
  Handler("Set_Impact", &SetController::Set_Impact);
}

void SetController::Set_Impact() { Start(RemoveAfterSeconds()); }

Routine SetController::RemoveAfterSeconds() {
  for (const Side laser : kSides) {
    const Side partner = Opposite(laser);
    // Both arrangements are tried in turn; one that does not fit is skipped without ending the
    // search.
    if (!Laser_Buckle[laser]->IsOn() || !RarudAD2_Buckle[partner]->IsOn()) continue;
    if (Laser_Set[laser]->IsOn() || RarudAD2_Set[partner]->IsOn()) continue;
    Kelvado_Driver_Loop->Stop();
    co_await Wait(0.0f);
    Laser_RarudAD2_Set_Loop->Play();
  }
}

}  // namespace kelvado
