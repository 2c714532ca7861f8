/*
 * Checks the network in every frame and switches the bound warning object off or on to match, with
 * no memory of earlier frames.
 */
#include "app_shell/checkinternet.h"

namespace kelvado {

Checkinternet::Checkinternet() { Field("Check", Check); }

void Checkinternet::OnFrame() {
  if (Platform().NetworkReachability() != Reachability::None) {
    Check->SwitchOff();
    Platform().Log("internet connection!");
  } else {
    Check->SwitchOn();
    Platform().Log("Error. Check internet connection!");
  }
}

}  // namespace kelvado
