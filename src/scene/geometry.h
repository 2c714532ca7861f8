/*
 * Supplies the value types for positions, areas and colours, and the canvas on which the scene is
 * laid out.
 */
#pragma once

namespace kelvado {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
  bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  // A size of 20 by 10 around 100, 50 has its corner at 90, 45.
  static constexpr Rect Around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  }

  constexpr Vec2 Corner() const { return {x, y}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Centre() const { return Corner() + Size() * 0.5f; }
  // The far edges lie outside, so a point where two rectangles adjoin belongs to one of them. A
  // rectangle without width or height contains nothing.
  constexpr bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
};

struct Colour {
  float red = 1;
  float green = 1;
  float blue = 1;
  float alpha = 1;

  // Tints channel by channel; the default colour, all ones, leaves the other one as it was.
  friend constexpr Colour operator*(Colour a, Colour b) {
    return {a.red * b.red, a.green * b.green, a.blue * b.blue, a.alpha * b.alpha};
  }
  bool operator==(const Colour&) const = default;
};

/// A phone on its side. A unit is about one density-independent pixel.
inline constexpr Rect kCanvas{0, 0, 900, 420};

}  // namespace kelvado
