#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene_load.h"

namespace kelvado {

/// The loads that the running scene has asked for. One that fails is reported once and dropped.
class SceneChanges {
 public:
  explicit SceneChanges(const SceneKit& kit) : kit_(kit) {}

  void Request(std::string_view name);
  /// Raises a ScriptError if there is no such scene.
  std::shared_ptr<const LoadOperation> RequestInBackground(std::string_view name);

  /// At the start of a frame: gives each background load one slice of work.
  void Advance();
  /// At the end of a frame: the scene to change to, or null. With it all other loads are dropped.
  std::unique_ptr<Scene> TakeNextScene();

 private:
  struct BackgroundLoad {
    SceneLoad load;
    std::shared_ptr<LoadOperation> operation;
    /// Set a frame after the work is done, so that a full bar gets drawn.
    bool ready = false;
  };

  const SceneKit& kit_;
  std::optional<std::string> requested_;
  std::vector<BackgroundLoad> background_;
};

}  // namespace kelvado
