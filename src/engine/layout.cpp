/*
 * Works out canvas rectangles, the control that a point hits and the line of a slider's knob.
 */
#include "engine/layout.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace kelvado {

Rect CanvasRect(const SceneObject& object) {
  Vec2 centre = object.rect.Size() * 0.5f;
  Vec2 size = object.rect.Size();
  // Each turn carries the centre from the object's own rect out into its parent's space; the first
  // offset is zero.
  for (const SceneObject* each = &object; each; each = each->Parent()) {
    const Vec3 scale = each->localScale;
    const Vec2 offset = centre - each->rect.Size() * 0.5f;
    centre = each->rect.Centre() + Vec2{offset.x * scale.x, offset.y * scale.y};
    // A negative scale mirrors the offset, but the size must stay positive.
    size = {size.x * std::abs(scale.x), size.y * std::abs(scale.y)};
  }
  return Rect::Around(centre, size);
}

const SceneObject* ControlAt(const Scene& scene, Vec2 point) {
  for (const SceneObject& object : scene.Objects() | std::views::reverse) {
    const bool isControl = object.Find<Button>() || object.Find<Slider>();
    if (isControl && object.IsOn() && CanvasRect(object).Contains(point)) return &object;
  }
  return nullptr;
}

Rect SliderTravel(const Rect& slider) {
  // A 120 by 30 slider gets a margin of min(10, 30) = 10 and a travel 100 wide.
  const float margin = std::min(slider.height / 3, slider.width / 4);
  return Rect::Around(slider.Centre(), {slider.width - 2 * margin, 0});
}

}  // namespace kelvado
