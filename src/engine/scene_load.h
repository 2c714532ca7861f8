#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/scene.h"
#include "engine/script_catalog.h"

namespace kelvado {

/// What a scene is built from and plugged into.
struct SceneKit {
  std::filesystem::path folder;
  const ScriptCatalog& catalog;
  SoundOutput& sound;
  Services& services;
  const Moment& now;
};

/// Turns a scene file into a scene, a slice at a time: parse, build every object, bind every
/// object. Slices are counted in objects, not in seconds, so a load takes the same frames on any
/// machine. Everything here raises a SceneError if it fails.
class SceneLoad {
 public:
  /// Only looks the name up among the scene files.
  SceneLoad(const SceneKit& kit, std::string_view name);
  SceneLoad(SceneLoad&&) noexcept;
  SceneLoad& operator=(SceneLoad&&) noexcept;
  ~SceneLoad();

  void DoSlice();
  bool IsComplete() const;
  /// From 0 to 1.
  float ShareDone() const;

  /// Does whatever is left and hands over the scene, not yet entered.
  std::unique_ptr<Scene> Finish() &&;

 private:
  struct Work;

  std::unique_ptr<Work> work_;
};

}  // namespace kelvado
