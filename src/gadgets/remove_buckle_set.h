#pragma once

#include <array>

#include "scene/script.h"

namespace kelvado {

/// The Ardeline buckle's reset: switches nineteen objects to fixed states, in a fixed order.
class RemoveBuckleSet final : public Script {
 public:
  RemoveBuckleSet();

  void SetRemover();

 private:
  std::array<ObjectRef, 19> objects;
  Ref<Animator> SetLRemove;  ///< Scenes bind it; nothing reads it.
};

}  // namespace kelvado
