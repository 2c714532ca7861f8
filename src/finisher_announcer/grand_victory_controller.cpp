#include "finisher_announcer/grand_victory_controller.h"

namespace kelvado {

GrandVictoryController::GrandVictoryController() : Finisher("Hyper") {
  Field("GVicObj", GVicObj);
  Field("GVicSound", GVicSound);
  Field("Set_L", setMarkers[Side::Left]);
  Field("Set_R", setMarkers[Side::Right]);
  Field("GrandStrike_Sound", GrandStrike_Sound);
  Handler("GrandVictoryData", &GrandVictoryController::GrandVictoryData);
}

void GrandVictoryController::GrandVictoryData() {
  for (const Side side : kSides) {
    if (!slotMarkers[side][Kind::Boost]->IsOn() || !setMarkers[Opposite(side)]->IsOn()) continue;
    GVicObj->SwitchOff();
    GrandStrike_Sound->Play();
    // Meant, although the slot run plays it again: the stop lasts if a scene keeps the Boost marker
    // under the gate.
    victoryCalls[side][Kind::Boost]->Stop();
  }
  if (GVicObj->IsOn()) GVicSound->Play();
  CallSlotsThenHyper();
}

}  // namespace kelvado
