#pragma once

#include <array>

#include "scene/script.h"

namespace kelvado {

/// The second driver and its three controllers.
class FaldrethDriverController final : public Script {
 public:
  FaldrethDriverController();

  /// Installs each controller present, a second apart.
  void Install_Impact();
  /// Shows each present controller's delete panel if it is hacking, its install panel if not.
  void UI_Impact();

 private:
  struct Controller {
    ObjectRef present;       ///< <name>_Controller
    ObjectRef installPanel;  ///< <name>_Install_UI
    ObjectRef hackingPanel;  ///< <name>_Hacking_UI
    ObjectRef deletePanel;   ///< <name>_Delete_UI
    SoundRef activation;     ///< <name>_Active
  };

  Routine RemoveAfterSeconds();

  std::array<Controller, 3> controllers;
  SoundRef Install;
};

}  // namespace kelvado
