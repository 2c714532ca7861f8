#pragma once

#include <algorithm>
#include <cmath>

#include "scene/geometry.h"

namespace kelvado {

/// Where the canvas lies in a window: as large as fits, in the middle.
struct Viewport {
  Vec2 origin;
  float pixelsPerUnit = 1;

  static Viewport Fit(Vec2 window) {
    const float scale = std::min(window.x / kCanvas.width, window.y / kCanvas.height);
    const Vec2 margin = (window - kCanvas.Size() * scale) * 0.5f;
    return {{std::round(margin.x), std::round(margin.y)}, scale};
  }

  Vec2 ToCanvas(Vec2 pixel) const { return (pixel - origin) * (1 / pixelsPerUnit); }
};

}  // namespace kelvado
