/*
 * Switches the victory panel on when both data objects are on, and starts a routine that switches
 * it off after a wait.
 */
#include "finisher_announcer/victory_controller_open.h"

namespace kelvado {

VictoryControllerOpen::VictoryControllerOpen() {
  Field("Data_L", Data_L);
  Field("Data_R", Data_R);
  Field("VictorySystem", VictorySystem);
  Handler("VictoryOpen", &VictoryControllerOpen::VictoryOpen);
}

void VictoryControllerOpen::VictoryOpen() {
  if (!Data_L->IsOn() || !Data_R->IsOn()) return;
  VictorySystem->SwitchOn();
  // Each press starts its own routine: after presses at 0 and 1.5 seconds, the first closes the
  // panel at 2.
  Start(RemoveAfterSeconds(2.0f));
}

Routine VictoryControllerOpen::RemoveAfterSeconds(float seconds) {
  co_await Wait(seconds);
  VictorySystem->SwitchOff();
}

}  // namespace kelvado
