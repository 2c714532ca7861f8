#pragma once

#include <vector>

#include "scene/geometry.h"

namespace kelvado {

/// How an animation displaces its object at one moment. It changes the look alone: pointers find
/// the object where it rests.
struct Pose {
  Vec2 shift;
  float scale = 1;
  /// Degrees, clockwise about the centre.
  float turn = 0;
  float alpha = 1;
};

/// Plays one animation, from its beginning each time the object comes on.
struct Animator {
  /// Values spread evenly over the duration. An empty track leaves its property at rest.
  using Track = std::vector<float>;

  float speed = 1;
  float duration = 1;
  bool loop = false;
  /// Whether the motion slows into and out of each value.
  bool ease = true;
  Track x, y, scale, turn, alpha;
  /// How much of the animation has played, from 0 to 1.
  double phase = 0;

  void Advance(double seconds);
  Pose CurrentPose() const;
};

}  // namespace kelvado
