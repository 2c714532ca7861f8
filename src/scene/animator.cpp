/*
 * Moves an animation's phase on with time and samples its tracks there.
 */
#include "scene/animator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kelvado {

void Animator::Advance(double seconds) {
  // Without a duration the phase goes straight to the end, which for a loop is 0 again.
  const double next = duration > 0 ? phase + seconds * speed / duration : 1.0;
  phase = loop ? next - std::floor(next) : std::clamp(next, 0.0, 1.0);
}

Pose Animator::CurrentPose() const {
  const auto sample = [this](const Track& track, float atRest) {
    if (track.empty()) return atRest;
    // Five values make four stretches: phase 0.6 gives position 2.4, so t is 0.4 from key 2 to key
    // 3, or 0.352 when eased.
    const double position = phase * static_cast<double>(track.size() - 1);
    const auto key = static_cast<std::size_t>(position);
    if (key + 1 >= track.size()) return track.back();
    const auto t = static_cast<float>(position - std::floor(position));
    return std::lerp(track[key], track[key + 1], ease ? t * t * (3 - 2 * t) : t);
  };
  return {.shift = {sample(x, 0), sample(y, 0)},
          .scale = sample(scale, 1),
          .turn = sample(turn, 0),
          .alpha = sample(alpha, 1)};
}

}  // namespace kelvado
