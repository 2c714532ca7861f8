/*
 * Keeps holders in step with the markers of their buckles: a marker that is on empties its own
 * holder and fills the rest. A second handler fills them all whatever the markers say.
 */
#include "gadgets/ardeline_holder_controller.h"

#include <cstddef>
#include <string>

namespace kelvado {

ArdelineHolderController::ArdelineHolderController() {
  Field("Set_Remove", Set_Remove);
  constexpr std::array kNames{"Sword", "Hammer", "Blaster", "Shooter", "Dueler", "Breaker"};
  for (std::size_t i = 0; i < morvaths.size(); ++i) {
    const std::string name = std::string("Morvath_") + kNames[i];
    Field(name + "_Buckle", morvaths[i].marker);
    Field(name + "_Holder", morvaths[i].holder);
  }
  Handler("Holder_Impact", &ArdelineHolderController::Holder_Impact);
  Handler("Creat_MorvathHolder_Impact", &ArdelineHolderController::Creat_MorvathHolder_Impact);
}

void ArdelineHolderController::Holder_Impact() {
  for (const Morvath& inUse : morvaths) {
    // With no marker on, nothing changes. With Sword and Hammer both on, the later row wins:
    // Hammer's pass fills Sword's holder again and leaves only Hammer's empty.
    if (!inUse.marker->IsOn()) continue;
    for (const Morvath& morvath : morvaths) {
      // Comparing addresses works because both loops take references into the same array.
      if (&morvath == &inUse) {
        morvath.holder->SwitchOff();
      } else {
        morvath.holder->SwitchOn();
      }
    }
  }
}

void ArdelineHolderController::Creat_MorvathHolder_Impact() {
  if (Set_Remove->IsOn()) return;
  for (const Morvath& morvath : morvaths) morvath.holder->SwitchOn();
}

}  // namespace kelvado
