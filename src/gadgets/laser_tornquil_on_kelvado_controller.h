#pragma once

#include "scene/script.h"

namespace kelvado {

/// The laser on the belt, whose sounds and buttons change beside Virez Ivir ID (RarudAD2).
class LaserTornquilOnKelvadoController final : public Script {
 public:
  LaserTornquilOnKelvadoController();

  void Laser_Set();
  void Laser_Trigger();
  void Boost_Time_With_Laser();

 private:
  ObjectRef RarudAD2_Buckle;
  ObjectRef RarudAD2_Set;
  ObjectRef RarudAD2_GrandVictory_Button;
  ObjectRef RarudAD2_Hiden_Button;
  ObjectRef Laser_Buckle;
  ObjectRef Laser_Set_On_Belt;
  ObjectRef Laser_Finisher_Button;
  SoundRef Laser_First_Set;
  SoundRef Laser_After_Set;
  SoundRef Laser_Trigger_Set;
  SoundRef Laser_TriggerWith_Set;
  SoundRef Laser_Finish_Mode_Loop;  ///< Scenes bind it; nothing reads it.
};

}  // namespace kelvado
