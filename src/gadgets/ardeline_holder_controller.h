#pragma once

#include <array>

#include "scene/script.h"

namespace kelvado {

/// The holders of six Morvath buckles. Arms has none here.
class ArdelineHolderController final : public Script {
 public:
  ArdelineHolderController();

  /// Empties the holder of the buckle in use and fills the other five.
  void Holder_Impact();
  /// Fills all six, unless `Set_Remove` is on.
  void Creat_MorvathHolder_Impact();

 private:
  struct Morvath {
    ObjectRef marker;  ///< Morvath_<name>_Buckle
    ObjectRef holder;  ///< Morvath_<name>_Holder
  };

  ObjectRef Set_Remove;
  std::array<Morvath, 6> morvaths;
};

}  // namespace kelvado
