#pragma once

#include "finisher_announcer/finisher.h"

namespace kelvado {

/// The victory button. It also stops the standby loop of each kind that it calls.
class Victory final : public Finisher {
 public:
  Victory();

  void VictoryData();

 private:
  void AfterCall(Side side, Kind kind) override;

  ObjectRef VicObj;
  SoundRef VicSound;
  PerKind<SoundRef> standbyLoops;     ///< <kind>_S
  PerSide<SoundRef> jetStandbyLoops;  ///< L_Jet_S, R_Jet_S
};

}  // namespace kelvado
