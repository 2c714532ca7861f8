#pragma once

#include <string_view>

#include "scene/services.h"
#include "scene/sound_source.h"

namespace kelvado {

/// Hears of what the engine does. This base class is the silent fallback.
class Journal {
 public:
  virtual ~Journal() = default;

  /// Comes before the scene's hooks.
  virtual void SceneEntered(std::string_view /*name*/) {}
  virtual void Log(std::string_view /*line*/) {}
  virtual void Error(std::string_view /*message*/) {}
  /// "load banner", "load interstitial" or "show interstitial".
  virtual void AdAskedFor(std::string_view /*request*/) {}
};

/// What the engine reads off the machine it runs on.
class Machine {
 public:
  virtual ~Machine() = default;

  virtual Reachability NetworkReachability() = 0;
  virtual WallTime WallClock() = 0;
};

/// Each must outlive the engine.
struct Devices {
  SoundOutput& sound;
  Machine& machine;
  Journal& journal;
};

}  // namespace kelvado
