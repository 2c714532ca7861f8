/*
 * Plays the title call if its object is on, then runs the shared slot and hyper calls, stopping a
 * standby loop after each row.
 */
#include "finisher_announcer/victory.h"

namespace kelvado {

Victory::Victory() : Finisher("Main_Hyper") {
  Field("VicObj", VicObj);
  Field("VicSound", VicSound);
  // Jet alone has a loop for each slot.
  KindFields("", kMainAndLegendKinds - Kind::Jet, "_S", standbyLoops);
  SideFields("Jet_S", jetStandbyLoops);
  Handler("VictoryData", &Victory::VictoryData);
}

void Victory::VictoryData() {
  if (VicObj->IsOn()) VicSound->Play();
  CallSlotsThenHyper();
}

// In a hyper row `side` is the kind's slot, so Jet under the left hyper marker stops the right
// loop.
void Victory::AfterCall(Side side, Kind kind) {
  (kind == Kind::Jet ? jetStandbyLoops[side] : standbyLoops[kind])->Stop();
}

}  // namespace kelvado
