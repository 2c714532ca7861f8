/*
 * Keeps the scene loads that scripts ask for and picks the one to change to. Advance works on the
 * background loads, and TakeNextScene then hands over a finished scene. A direct request is loaded
 * whole on the spot and goes ahead of the background loads.
 */
#include "engine/scene_changes.h"

#include <utility>

namespace kelvado {

void SceneChanges::Request(std::string_view name) {
  // The first request of a frame wins; later ones are ignored.
  if (!requested_) requested_ = name;
}

std::shared_ptr<const LoadOperation> SceneChanges::RequestInBackground(std::string_view name) {
  try {
    background_.push_back({SceneLoad(kit_, name), std::make_shared<LoadOperation>()});
  } catch (const SceneError& error) {
    throw ScriptError(error.what());
  }
  return background_.back().operation;
}

void SceneChanges::Advance() {
  for (BackgroundLoad& each : background_) {
    // Read before the slice, so a load that completes now becomes ready on the next Advance.
    each.ready = each.load.IsComplete();
    try {
      each.load.DoSlice();
      each.operation->progress = each.load.ShareDone() * LoadOperation::kFull;
    } catch (const SceneError& error) {
      kit_.services.ReportError(error.what());
      // Marks the failed load for the erase below, which must wait until the loop is over.
      each.operation->done = true;
    }
  }
  std::erase_if(background_, [](const BackgroundLoad& each) { return each.operation->done; });
}

std::unique_ptr<Scene> SceneChanges::TakeNextScene() {
  std::unique_ptr<Scene> next;
  // The exchange clears the request even if its load fails, so the error is not reported again
  // each frame.
  if (const std::optional<std::string> name = std::exchange(requested_, std::nullopt)) {
    try {
      next = SceneLoad(kit_, *name).Finish();
    } catch (const SceneError& error) {
      kit_.services.ReportError(error.what());
    }
  } else if (!background_.empty() && background_.front().ready) {
    // Only the oldest: a smaller scene asked for later does not overtake it.
    next = std::move(background_.front().load).Finish();
  }
  if (next) background_.clear();
  return next;
}

}  // namespace kelvado
