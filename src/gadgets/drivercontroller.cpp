/*
 * Switches OpenSlot on when both MemL and MemR are off, and otherwise leaves it as it is.
 */
#include "gadgets/drivercontroller.h"

namespace kelvado {

Drivercontroller::Drivercontroller() {
  Field("MemL", MemL);
  Field("MemR", MemR);
  Field("OpenSlot", OpenSlot);
  Handler("CardsToSkill", &Drivercontroller::CardsToSkill);
}

void Drivercontroller::CardsToSkill() {
  if (!MemL->IsOn() && !MemR->IsOn()) OpenSlot->SwitchOn();
}

}  // namespace kelvado
