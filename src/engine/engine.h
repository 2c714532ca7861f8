#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <span>
#include <string_view>

#include "engine/ad_stand_in.h"
#include "engine/devices.h"
#include "engine/input.h"
#include "engine/pointers.h"
#include "engine/scene_changes.h"

namespace kelvado {

struct EngineSetup {
  std::filesystem::path sceneFolder;
  ScriptCatalog scripts;
  Settings settings{};
  std::uint64_t randomSeed = 1;
};

/// Runs one scene at a time, a frame at a time. It has no clock and no window of its own, so the
/// same inputs at the same times always give the same run.
class Engine final : private Services {
 public:
  Engine(EngineSetup setup, Devices devices);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Frame 0, at time 0. Raises a SceneError if the scene cannot be loaded.
  void EnterFirstScene(std::string_view name);
  /// The next frame, `seconds` after frame 0.
  void RunFrame(double seconds, std::span<const Input> inputs);

  bool HasQuit() const { return quit_; }
  const Scene& RunningScene() const { return *scene_; }
  const Pointers& HeldPointers() const { return pointers_; }
  const AdStandIn& ShownAds() const { return ads_; }

 private:
  void Enter(std::unique_ptr<Scene> scene);
  void Handle(const PointerEvent& event);
  void Handle(BackKey key);
  static void Handle(const Action& action) { action(); }

  void LoadScene(std::string_view name) override { changes_.Request(name); }
  std::shared_ptr<const LoadOperation> LoadSceneInBackground(std::string_view name) override {
    return changes_.RequestInBackground(name);
  }
  void Quit() override { quit_ = true; }
  bool BackKeyWentDown() const override { return backKeyWentDown_; }
  Reachability NetworkReachability() override { return devices_.machine.NetworkReachability(); }
  WallTime WallClock() override { return devices_.machine.WallClock(); }
  std::size_t RandomBelow(std::size_t count) override;
  void Log(std::string_view line) override { devices_.journal.Log(line); }
  void ReportError(std::string_view message) override { devices_.journal.Error(message); }
  AdSdk& Ads() override { return ads_; }
  const Settings& AppSettings() const override { return setup_.settings; }

  EngineSetup setup_;
  Devices devices_;
  Moment now_;
  std::mt19937_64 random_;
  bool backKeyWentDown_ = false;
  bool quit_ = false;
  AdStandIn ads_;
  SceneKit kit_;
  SceneChanges changes_;
  Pointers pointers_;
  std::unique_ptr<Scene> scene_;
};

}  // namespace kelvado
