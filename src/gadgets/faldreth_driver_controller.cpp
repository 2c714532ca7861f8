/*
 * Handles three controllers through one table of rows, each bound by name to its marker, panels
 * and sound. One handler starts a timed routine that walks the rows, and the other shows panels at
 * once.
 */
#include "gadgets/faldreth_driver_controller.h"

#include <cstddef>
#include <string>

namespace kelvado {

FaldrethDriverController::FaldrethDriverController() {
  constexpr std::array kNames{"Nimbrel", "Ustrenn", "Ustrenn2"};
  for (std::size_t i = 0; i < controllers.size(); ++i) {
    const std::string name = kNames[i];
    Field(name + "_Controller", controllers[i].present);
    Field(name + "_Install_UI", controllers[i].installPanel);
    Field(name + "_Hacking_UI", controllers[i].hackingPanel);
    Field(name + "_Delete_UI", controllers[i].deletePanel);
    Field(name + "_Active", controllers[i].activation);
  }
  Field("Install", Install);
  Handler("Install_Impact", &FaldrethDriverController::Install_Impact);
  Handler("UI_Impact", &FaldrethDriverController::UI_Impact);
}

void FaldrethDriverController::Install_Impact() { Start(RemoveAfterSeconds()); }

Routine FaldrethDriverController::RemoveAfterSeconds() {
  for (const Controller& controller : controllers) {
    // Presence is tested when the loop reaches a row, so a controller switched on during an
    // earlier row's wait is still installed.
    if (!controller.present->IsOn()) continue;
    Install->Play();
    // With all three present, Install plays at about 0, 1 and 2 seconds and the activations at
    // about 1, 2 and 3.
    co_await Wait(1.0f);
    controller.activation->Play();
  }
}

void FaldrethDriverController::UI_Impact() {
  for (const Controller& each : controllers) {
    if (each.present->IsOn() && each.hackingPanel->IsOn()) each.deletePanel->SwitchOn();
  }
  for (const Controller& each : controllers) {
    if (each.present->IsOn() && !each.hackingPanel->IsOn()) each.installPanel->SwitchOn();
  }
}

}  // namespace kelvado
