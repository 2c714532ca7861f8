#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "scene/geometry.h"
#include "scene/widgets.h"

namespace kelvado {

/// A colour as the screen takes it.
struct Rgba {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;
  std::uint8_t alpha = 255;

  auto operator<=>(const Rgba&) const = default;
};

/// Something to rasterise, at the exact size in pixels and in the colour in which it rests on
/// screen.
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
  Rgba colour{};

  auto operator<=>(const Picture&) const = default;
};

/// A picture placed in the window. Animations zoom, turn and tint it without making it again.
struct Sprite {
  Picture picture;
  Vec2 centre;
  float zoom = 1;
  float turn = 0;
  Rgba tint;

  bool operator==(const Sprite&) const = default;
};

}  // namespace kelvado
