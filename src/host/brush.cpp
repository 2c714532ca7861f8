/*
 * Carries a position, size, turn and tint down through nested objects and appends finished sprites
 * to a list owned by the caller, which must outlive the brush. Inside and Pressed return changed
 * copies, so siblings never affect each other. Raster size and zoom are kept apart: Pixels ignores
 * the zoom, which goes along with the sprite, while Displacement includes it.
 */
#include "host/brush.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace kelvado {
namespace {

constexpr float kLargestPicture = 8192;
constexpr float kPressedZoom = 0.95f;
constexpr Colour kPressedShade{0.78f, 0.78f, 0.82f, 1};

Rgba ToRgba(Colour colour) {
  // Clamping comes before the cast because a value outside 0 to 255 would not fit the byte. For
  // example, 0.78 becomes 199.
  const auto channel = [](float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
  };
  return {channel(colour.red), channel(colour.green), channel(colour.blue), channel(colour.alpha)};
}

}  // namespace

Brush::Brush(const Viewport& viewport, std::vector<Sprite>& sprites)
    : sprites_(&sprites), origin_(viewport.origin), pixelsPerUnit_(viewport.pixelsPerUnit) {}

Brush Brush::Inside(const Rect& rect, float scale, const Pose& pose) const {
  Brush inner = *this;
  // The absolute value keeps a mirrored object's size positive.
  inner.pixelsPerUnit_ *= std::abs(scale);
  inner.zoom_ *= pose.scale;
  inner.turn_ += pose.turn;
  inner.tint_.alpha *= pose.alpha;
  // The centre is placed with the outer brush and the corner is then found with the inner one, so
  // zoom and turn act about the centre. At 2 pixels per unit from origin 0, a 20 by 20 rect at
  // (10, 10) has its centre at (40, 40); a pose scale of 0.5 puts the corner at (30, 30).
  const Vec2 centre = origin_ + Displacement(rect.Centre() + pose.shift);
  inner.origin_ = centre - inner.Displacement(rect.Size() * 0.5f);
  return inner;
}

Brush Brush::Pressed(const Rect& rect) const {
  Brush pressed = Inside(rect, 1, {.shift = {0, 1}, .scale = kPressedZoom});
  pressed.tint_ = tint_ * kPressedShade;
  return pressed;
}

void Brush::Draw(const Rect& rect, const Image& image) const {
  const auto type = image.art.empty() ? Picture::Type::Fill : Picture::Type::Art;
  Add(rect, {.type = type, .source = image.art, .corner = Pixels(image.corner)}, image.colour);
}

void Brush::Draw(const Rect& rect, const Text& text) const {
  if (text.value.empty()) return;
  Add(rect,
      {.type = Picture::Type::Label,
       .source = text.value,
       .fontSize = std::max(1, Pixels(text.size)),
       .bold = text.bold,
       .align = text.align},
      text.colour);
}

void Brush::Add(const Rect& rect, Picture picture, Colour colour) const {
  picture.width = Pixels(rect.width);
  picture.height = Pixels(rect.height);
  // Pictures that round to zero pixels, or that would be wholly transparent, add no sprite.
  if (picture.width == 0 || picture.height == 0 || zoom_ <= 0) return;
  if (colour.alpha <= 0 || tint_.alpha <= 0) return;
  // A fill has no pixels to keep a colour in.
  const bool isFill = picture.type == Picture::Type::Fill;
  if (!isFill) picture.colour = ToRgba(colour);
  const Rgba tint = ToRgba(isFill ? colour * tint_ : tint_);
  const Vec2 centre = origin_ + Displacement(rect.Centre());
  sprites_->push_back({std::move(picture), centre, zoom_, turn_, tint});
}

int Brush::Pixels(float units) const {
  // The clamp turns negative sizes into 0 and caps large ones before they are rounded to an
  // integer.
  return static_cast<int>(std::lround(std::clamp(units * pixelsPerUnit_, 0.0f, kLargestPicture)));
}

Vec2 Brush::Displacement(Vec2 units) const {
  const Vec2 pixels = units * (pixelsPerUnit_ * zoom_);
  const float radians = turn_ * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  return {pixels.x * cos - pixels.y * sin, pixels.x * sin + pixels.y * cos};
}

}  // namespace kelvado
