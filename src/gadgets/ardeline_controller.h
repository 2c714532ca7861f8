#pragma once

#include <array>

#include "scene/script.h"

namespace kelvado {

/// The Ardeline buckle: its two levers and its four announcements over the seven Morvath buckles.
/// Each press starts one more announcement, which tests each row only when it gets there.
class ArdelineController final : public Script {
 public:
  struct Morvath {
    ObjectRef marker;      ///< Morvath_<name>_Buckle
    SoundRef call;         ///< Morvath_<name>_Sound
    SoundRef warningCall;  ///< Active_Morvath_<name>_Sound
    SoundRef deployCall;   ///< Deploy_Power_Systems_Morvath_<name>_Sound
  };

  ArdelineController();

  /// Brings out the warning lever, or with `Buckle` on swaps it for the creation lever.
  void Set_Impact();
  void Finisher_Impact();
  void Buckle_Impact();
  void Warning_Impact();
  void Creation_Impact();

  ObjectRef Buckle;
  ObjectRef Buckle_Select;
  ObjectRef Buckle_Creation;
  ObjectRef Creation_Lever;
  ObjectRef Warning_Lever;
  ObjectRef Hybrid_Buckle;
  ObjectRef Ardeline_First;
  ObjectRef Ardeline_Fight;
  ObjectRef Ardeline_FirstBuckle;
  ObjectRef Ardeline_Hybrid;
  ObjectRef Ardeline_AllMighty;
  ObjectRef Ardeline_Strike;
  SoundRef Set_Creation_Sound;
  SoundRef Set_Warning_Sound;
  SoundRef WouldYourLikeACustonSelection_Sound;
  SoundRef Hybrid_Sound;
  SoundRef AllMighty_Sound;
  SoundRef Morvath_AllMighty_Sound;
  SoundRef Morvath_Strike_Sound;
  SoundRef Morvath_Victory_Sound;
  SoundRef Morvath_Finisher_Sound;
  SoundRef Warning_Loop_Shot_Sound;
  SoundRef Warning_Loop_Sound;
  SoundRef Creation_Loop_Sound;
  SoundRef Set_Buckle_Sound;
  std::array<Morvath, 7> morvaths;
};

namespace buckle {
/// Names each Morvath buckle in use, once in every pass whose marker is on.
Routine RemoveAfterSeconds(const ArdelineController& ardeline);
}  // namespace buckle

namespace warning {
/// Offers the custom selection, then activates each Morvath buckle in use.
Routine RemoveAfterSeconds(const ArdelineController& ardeline);
}  // namespace warning

namespace creation {
/// Deploys each Morvath buckle in use.
Routine RemoveAfterSeconds(const ArdelineController& ardeline);
}  // namespace creation

namespace finisher {
/// Plays the finisher of each form that is on.
Routine RemoveAfterSeconds(const ArdelineController& ardeline);
}  // namespace finisher

}  // namespace kelvado
