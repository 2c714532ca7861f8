#include "belt_announcer/driver_sound_controller.h"

#include "belt_announcer/kind_calls.h"

namespace kelvado {

DriverSoundController::DriverSoundController() {
  using enum Kind;
  constexpr KindList kCalledKinds = Through(Magnum, Ostrave);

  Field("Dual_On", Dual_On);
  Field("Ready_Fight", Ready_Fight);
  Field("Dual_Ready_Fight", Dual_Ready_Fight);
  Field("LaserRarudAD_Loop_Sound", LaserRarudAD_Loop_Sound);
  Field("L_Buckle", L_Buckle);
  Field("R_Buckle", R_Buckle);
  SideFields("Super_Buckle", superBuckleMarkers);

  // Canon never sits in a slot, and RarudAD_IX is announced from the right slot only.
  SlotFields(kCalledKinds - Canon - RarudAD_IX + Laser, "", slotMarkers);
  Field("R_RarudAD_IX", slotMarkers[Side::Right][RarudAD_IX]);

  Field("One_Side_On_Library", One_Side_On_Library);
  KindFields("", kCalledKinds - Canon, "_On", oneSideCalls);
  SlotFields(kCalledKinds - RarudAD_IX, "_On", slotCalls);

  // The one combo call that names Boost first.
  Field("BoostAndMagnum_On", comboCalls[Magnum]);
  KindFields("", {Ninja, Beat, Zombie, Monster, Laser, Fantasy}, "AndBoost_On", comboCalls);
  KindFields("", kSuperBuckleKinds, "", superBuckleCalls);

  // Scenes may bind these, but no announcement reads them.
  SlotFields(kFeverKinds, "", slotMarkers);
  SlotFields(kFeverKinds, "_On", slotCalls);

  Handler("KelvadoSoundController", &DriverSoundController::KelvadoSoundController);
  Handler("Dual_On_Impact", &DriverSoundController::Dual_On_Impact);
}

void DriverSoundController::KelvadoSoundController() {
  if (L_Buckle->IsOn() && R_Buckle->IsOn()) One_Side_On_Library->SwitchOff();
  Start(one_side::RemoveAfterSeconds(*this));
}

void DriverSoundController::Dual_On_Impact() { Start(dual::RemoveAfterSeconds(*this)); }

}  // namespace kelvado
