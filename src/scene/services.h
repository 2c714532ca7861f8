#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "scene/ads.h"

namespace kelvado {

enum class Reachability { None, Carrier, Local };

using WallTime = std::chrono::system_clock::time_point;

/// What a script can see of a background load.
struct LoadOperation {
  /// The progress of a load whose work is all done.
  static constexpr float kFull = 0.9f;

  float progress = 0;
  bool done = false;
};

struct Settings {
  std::string bannerAdUnit = "placeholder-banner";
  std::string interstitialAdUnit = "placeholder-interstitial";
  /// That of the user's locale, for numbers shown on screen.
  std::string decimalSeparator = ".";
};

/// What a script may ask of the world outside its scene.
class Services {
 public:
  virtual ~Services() = default;

  /// Replaces the running scene at the end of this frame. The first request of a frame wins.
  virtual void LoadScene(std::string_view name) = 0;
  /// Replaces the running scene once the load is through. Raises if there is no such scene.
  virtual std::shared_ptr<const LoadOperation> LoadSceneInBackground(std::string_view name) = 0;
  /// Ends the app at the end of this frame, whatever loads were asked for.
  virtual void Quit() = 0;

  /// True only in the frame in which the key went down.
  virtual bool BackKeyWentDown() const = 0;
  virtual Reachability NetworkReachability() = 0;
  virtual WallTime WallClock() = 0;
  /// From 0 up to but not including `count`; 0 if `count` is 0.
  virtual std::size_t RandomBelow(std::size_t count) = 0;

  virtual void Log(std::string_view line) = 0;
  virtual void ReportError(std::string_view message) = 0;

  virtual AdSdk& Ads() = 0;
  virtual const Settings& AppSettings() const = 0;
};

}  // namespace kelvado
