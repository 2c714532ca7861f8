/*
 * Drives the running scene through animation, input and scripts, in that order, and changes scenes
 * only at the end of a frame.
 */
#include "engine/engine.h"

#include <utility>

namespace kelvado {

Engine::Engine(EngineSetup setup, Devices devices)
    : setup_(std::move(setup)),
      devices_(devices),
      random_(setup_.randomSeed),
      ads_(now_, devices.machine, devices.journal),
      kit_{setup_.sceneFolder, setup_.scripts, devices.sound, *this, now_},
      changes_(kit_) {}

void Engine::EnterFirstScene(std::string_view name) { Enter(SceneLoad(kit_, name).Finish()); }

void Engine::RunFrame(double seconds, std::span<const Input> inputs) {
  // The step is measured from the previous frame, so this must come before `now_` is overwritten.
  scene_->Animate(seconds - now_.seconds);
  now_ = {now_.frame + 1, seconds};
  changes_.Advance();

  backKeyWentDown_ = false;
  for (const Input& input : inputs)
    std::visit([this](const auto& each) { this->Handle(each); }, input);
  scene_->RunScripts();
  // An ad may have opened during this frame, and it would take the release of any pointer still
  // held in the scene.
  if (ads_.IsInterstitialShown()) pointers_.CancelAll(*scene_);

  if (quit_) return;
  if (std::unique_ptr<Scene> next = changes_.TakeNextScene()) Enter(std::move(next));
}

void Engine::Enter(std::unique_ptr<Scene> scene) {
  // Held pointers are dropped before the old scene is destroyed.
  pointers_.Forget();
  scene_ = std::move(scene);
  devices_.journal.SceneEntered(scene_->Name());
  scene_->Enter();
}

void Engine::Handle(const PointerEvent& event) {
  if (ads_.IsInterstitialShown()) {
    ads_.HandlePointer(event);
  } else {
    pointers_.Handle(event, *scene_);
  }
}

void Engine::Handle(BackKey /*key*/) {
  if (ads_.IsInterstitialShown()) {
    ads_.CloseInterstitial();
  } else {
    backKeyWentDown_ = true;
  }
}

std::size_t Engine::RandomBelow(std::size_t count) {
  // Zero is handled apart because `count - 1` would wrap round to the largest value.
  return count == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
}

}  // namespace kelvado
