#pragma once

#include "finisher_announcer/finisher.h"

namespace kelvado {

/// The grand-victory button. Boost facing a set slot makes it a grand strike, which shuts the gate
/// of the title call until the scene opens it again.
class GrandVictoryController final : public Finisher {
 public:
  GrandVictoryController();

  void GrandVictoryData();

 private:
  ObjectRef GVicObj;
  SoundRef GVicSound;
  PerSide<ObjectRef> setMarkers;  ///< Set_L, Set_R
  SoundRef GrandStrike_Sound;
};

}  // namespace kelvado
