#pragma once

#include "scene/roster_script.h"

namespace kelvado {

/// The belt's announcer. Each press starts one more announcement beside those still running, and
/// an announcement reads each marker only when it gets there.
class DriverSoundController final : public RosterScript {
 public:
  DriverSoundController();

  /// The one-side control.
  void KelvadoSoundController();
  /// The dual control.
  void Dual_On_Impact();

  SoundRef Dual_On;
  SoundRef Ready_Fight;
  SoundRef Dual_Ready_Fight;
  SoundRef LaserRarudAD_Loop_Sound;
  ObjectRef L_Buckle;
  ObjectRef R_Buckle;
  ObjectRef One_Side_On_Library;
  PerSide<ObjectRef> superBuckleMarkers;  ///< L_Super_Buckle, R_Super_Buckle
  PerSlotAndKind<ObjectRef> slotMarkers;  ///< L_<kind>, R_<kind>
  PerKind<SoundRef> oneSideCalls;         ///< <kind>_On
  PerSlotAndKind<SoundRef> slotCalls;     ///< L_<kind>_On, R_<kind>_On
  PerKind<SoundRef> comboCalls;           ///< <kind>AndBoost_On
  PerKind<SoundRef> superBuckleCalls;     ///< <kind>
};

namespace one_side {
/// Calls out the kind in each slot, one after the other.
Routine RemoveAfterSeconds(const DriverSoundController& belt);
}  // namespace one_side

namespace dual {
/// Calls out the two slots as a pair.
Routine RemoveAfterSeconds(const DriverSoundController& belt);
}  // namespace dual

}  // namespace kelvado
