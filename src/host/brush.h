#pragma once

#include <vector>

#include "host/sprite.h"
#include "host/viewport.h"
#include "scene/animator.h"

namespace kelvado {

/// Turns images and texts, given in the units of some object, into sprites in window pixels.
class Brush {
 public:
  /// For the canvas itself.
  Brush(const Viewport& viewport, std::vector<Sprite>& sprites);

  /// For what lies inside `rect`, measured from its top left. The scale changes the size at which
  /// pictures are rasterised; the pose only moves them about.
  Brush Inside(const Rect& rect, float scale, const Pose& pose) const;
  /// The same, looking pushed in.
  Brush Pressed(const Rect& rect) const;

  void Draw(const Rect& rect, const Image& image) const;
  void Draw(const Rect& rect, const Text& text) const;

 private:
  void Add(const Rect& rect, Picture picture, Colour colour) const;
  int Pixels(float units) const;
  Vec2 Displacement(Vec2 units) const;

  std::vector<Sprite>* sprites_;
  Vec2 origin_;
  float pixelsPerUnit_;
  float zoom_ = 1;
  float turn_ = 0;
  Colour tint_;
};

}  // namespace kelvado
