#pragma once

#include <compare>
#include <string>

#include "scene/geometry.h"
#include "scene/widgets.h"

namespace kelvado {

/// Something to rasterise, at the exact size in pixels at which it rests on screen.
struct Picture {
  enum class Type { Fill, Art, Label };

  Type type = Type::Fill;
  /// The art's name or the label's text.
  std::string source{};
  int width = 0;
  int height = 0;
  int corner = 0;
  int fontSize = 0;
  bool bold = false;
  Align align = Align::Centre;

  auto operator<=>(const Picture&) const = default;
};

/// A picture placed in the window. Animations zoom and turn it without rasterising it again.
struct Sprite {
  Picture picture;
  Vec2 centre;
  float zoom = 1;
  float turn = 0;
  Colour tint;

  bool operator==(const Sprite&) const = default;
};

}  // namespace kelvado
