/*
 * Clamps slider values; a drag fires `onChange` only if the clamped value differs from the one
 * before.
 */
#include "scene/widgets.h"

#include <algorithm>

namespace kelvado {

void Slider::SetValue(float wanted) {
  // std::clamp needs ordered bounds, so min 1 with max 0 still works.
  value = std::clamp(wanted, std::min(min, max), std::max(min, max));
}

void Slider::DragTo(float wanted) {
  const float before = value;
  SetValue(wanted);
  if (value != before) onChange.Fire();
}

float Slider::Fraction() const {
  return min == max ? 0.0f : std::clamp((value - min) / (max - min), 0.0f, 1.0f);
}

}  // namespace kelvado
