#pragma once

#include <cstdint>

namespace kelvado {

/// A frame and its time on the scene's clock.
struct Moment {
  std::int64_t frame = 0;
  double seconds = 0;

  /// Whether this is a later frame than `start` and at least `delay` seconds past it.
  bool IsPast(Moment start, float delay) const {
    // Compared in the delay's own precision: 0.1f is a hair over a tenth, and six frames at 60 Hz
    // must still count as that long.
    return frame > start.frame && static_cast<float>(seconds - start.seconds) >= delay;
  }
};

}  // namespace kelvado
