#pragma once

#include "scene/script.h"

namespace kelvado {

/// Shows the victory panel for 2 seconds. A second press does not keep it open any longer.
class VictoryControllerOpen final : public Script {
 public:
  VictoryControllerOpen();

  void VictoryOpen();

 private:
  Routine RemoveAfterSeconds(float seconds);

  ObjectRef Data_L;
  ObjectRef Data_R;
  ObjectRef VictorySystem;
};

}  // namespace kelvado
