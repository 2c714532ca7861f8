#pragma once

#include <array>

#include "scene/script.h"

namespace kelvado {

/// Switches a list off, then one of its entries on at random.
class RandomList final : public Script {
 public:
  RandomList();

  void RandomImpact();

 private:
  ObjectList ListRandom;
};

/// Switches six objects off, then 3 seconds later one of them on at random. A press does not call
/// off a pick that is still to come, so two quick presses can leave two on.
class RandomSlot final : public Script {
 public:
  RandomSlot();

  void SlotRandom();

 private:
  Routine RemoveAfterSeconds(float seconds);

  std::array<ObjectRef, 6> objects;  ///< object1 to object6
};

}  // namespace kelvado
