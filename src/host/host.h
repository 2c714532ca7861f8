#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "engine/engine.h"
#include "host/mixer.h"
#include "host/painter.h"
#include "host/this_machine.h"
#include "host/window.h"

namespace kelvado {

/// The assets folder beside the folder of the running program.
std::filesystem::path AssetsBesideProgram();

struct HostSetup {
  std::filesystem::path assets;
  ScriptCatalog scripts;
  Settings settings{};
  bool showDebugLog = false;
};

/// Runs the engine in real time, with a window and sound.
class Host final : private Journal {
 public:
  /// Opens the window on the scene. Raises if there is no display or no such scene.
  Host(HostSetup setup, std::string_view firstScene);

  /// Waits for the next frame's turn and runs it. Returns false once the app is to end.
  bool RunFrame();

 private:
  using Clock = std::chrono::steady_clock;

  void Present();
  void Log(std::string_view line) override;
  void Error(std::string_view message) override;

  bool showDebugLog_;
  /// Standard error, apart from the one that is hushed whenever a sound device is being opened.
  Owned<std::FILE, std::fclose> errors_;
  Window window_;
  Painter painter_;
  Mixer mixer_;
  ThisMachine machine_;
  Engine engine_;
  Clock::time_point began_;
  Clock::time_point nextFrame_;
};

}  // namespace kelvado
