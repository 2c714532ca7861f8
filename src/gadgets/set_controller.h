#pragma once

#include "scene/roster_script.h"

namespace kelvado {

/// Setting the laser opposite Virez Ivir ID (RarudAD2) swaps the belt's idle loop for theirs.
class SetController final : public RosterScript {
 public:
  SetController();

  void Set_Impact();

 private:
  Routine RemoveAfterSeconds();

  PerSide<ObjectRef> Laser_Buckle;
  PerSide<ObjectRef> RarudAD2_Buckle;
  PerSide<ObjectRef> Laser_Set;
  PerSide<ObjectRef> RarudAD2_Set;
  SoundRef Laser_RarudAD2_Set_Loop;
  SoundRef Laser_RarudAD2_Finisher_Loop;  ///< Scenes bind it; nothing reads it.
  SoundRef Kelvado_Driver_Loop;
};

}  // namespace kelvado
