#pragma once

#include "scene/script.h"

namespace kelvado {

/// The memory slot.
class Drivercontroller final : public Script {
 public:
  Drivercontroller();

  /// Opens the slot while neither memory is in.
  void CardsToSkill();

 private:
  ObjectRef MemL;
  ObjectRef MemR;
  ObjectRef OpenSlot;
};

}  // namespace kelvado
