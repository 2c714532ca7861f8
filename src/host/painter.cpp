/*
 * Turns a list of sprites into a frame on an SDL renderer. Paint drops what a full fill hides,
 * compares the rest with the list shown last, and stops if they are equal. Otherwise it has the
 * texture cache make what is missing, then redraws the whole window, or just the rectangle around
 * the changes where the renderer keeps its picture. The list drawn is kept for the next
 * comparison.
 */
#include "host/painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace kelvado {
namespace {

/// Whole pixels, so that a picture at rest is copied sharp.
SDL_Rect Snapped(Vec2 centre, Vec2 size) {
  // The clamp keeps the cast to int in range, however far off a sprite lies.
  const auto pixel = [](float value) {
    return static_cast<int>(std::lround(std::clamp(value, -1e5f, 1e5f)));
  };
  const Rect rect = Rect::Around(centre, size);
  return {pixel(rect.x), pixel(rect.y), pixel(rect.width), pixel(rect.height)};
}

Vec2 SizeOf(const Sprite& sprite) {
  return Vec2{static_cast<float>(sprite.picture.width), static_cast<float>(sprite.picture.height)} *
         sprite.zoom;
}

/// All that the sprite may touch, however it is turned.
SDL_Rect Reach(const Sprite& sprite) {
  Vec2 size = SizeOf(sprite);
  // A turned sprite fits in a square on its diagonal: 30 by 40 needs 50 by 50 at any angle.
  if (sprite.turn != 0) size.x = size.y = std::hypot(size.x, size.y);
  return Snapped(sprite.centre, size + Vec2{4, 4});
}

/// Drops what lies beneath an opaque fill of the whole area, such as an open drawer. Returns
/// whether there is such a fill.
bool DropCovered(std::vector<Sprite>& sprites, const SDL_Rect& area) {
  const auto cover = std::find_if(sprites.rbegin(), sprites.rend(), [&](const Sprite& sprite) {
    const SDL_Rect place = Snapped(sprite.centre, SizeOf(sprite));
    return sprite.picture.type == Picture::Type::Fill && sprite.tint.alpha == SDL_ALPHA_OPAQUE &&
           SDL_RectEquals(&place, &area);
  });
  if (cover == sprites.rend()) return false;
  // The search runs from the top down and base() points one past the fill, so the fill itself
  // stays, as the first sprite.
  sprites.erase(sprites.begin(), cover.base() - 1);
  return true;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, const std::filesystem::path& assets, Journal& journal)
    : renderer_(renderer), textures_(renderer, assets, journal) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  keepsPicture_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool Painter::Paint(std::vector<Sprite> sprites, const Viewport& viewport) {
  const Vec2 canvas = kCanvas.Size() * viewport.pixelsPerUnit;
  SDL_Rect area = Snapped(viewport.origin + canvas * 0.5f, canvas);
  // Done before the comparison, so that changes beneath a cover cause no redraw.
  const bool covered = DropCovered(sprites, area);
  if (valid_ && sprites == shown_) return false;
  textures_.Prepare(sprites, viewport.pixelsPerUnit);

  if (valid_ && keepsPicture_) {
    const SDL_Rect changed = ChangedArea(sprites);
    if (!SDL_IntersectRect(&changed, &area, &area)) area = {};
    if (!covered) Fill(area, {0, 0, 0});
  } else {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
  }

  // Sprites that reach into the area are drawn again whole; without the clip, their translucent
  // parts would blend a second time outside it.
  SDL_RenderSetClipRect(renderer_, &area);
  for (const Sprite& sprite : sprites) {
    const SDL_Rect reach = Reach(sprite);
    if (SDL_HasIntersection(&reach, &area)) Draw(sprite);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderPresent(renderer_);

  shown_ = std::move(sprites);
  valid_ = true;
  return true;
}

// From A B C to A C D, the first pass finds B gone and the second finds D new, so the area spans
// both. A sprite that moved is unmatched in both passes, which adds its old and its new place.
SDL_Rect Painter::ChangedArea(const std::vector<Sprite>& sprites) const {
  SDL_Rect area{};
  const auto addChanges = [&area](const std::vector<Sprite>& from, const std::vector<Sprite>& to) {
    // Sprites keep their order, so whatever is not found further on has come, gone or changed.
    auto next = to.begin();
    for (const Sprite& sprite : from) {
      if (const auto same = std::find(next, to.end(), sprite); same != to.end()) {
        next = same + 1;
      } else {
        const SDL_Rect reach = Reach(sprite);
        SDL_UnionRect(&area, &reach, &area);
      }
    }
  };
  addChanges(shown_, sprites);
  addChanges(sprites, shown_);
  return area;
}

void Painter::Fill(const SDL_Rect& place, Rgba colour) {
  // SDL would blend even an opaque colour, pixel by pixel.
  const bool opaque = colour.alpha == SDL_ALPHA_OPAQUE;
  SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, colour.red, colour.green, colour.blue, colour.alpha);
  SDL_RenderFillRect(renderer_, &place);
}

void Painter::Draw(const Sprite& sprite) {
  const SDL_Rect place = Snapped(sprite.centre, SizeOf(sprite));
  if (sprite.picture.type == Picture::Type::Fill) {
    Fill(place, sprite.tint);
  } else if (SDL_Texture* texture = textures_.Find(sprite.picture)) {
    // The tint stays on the texture, which sprites with the same picture share, so it is set
    // before each copy.
    Tint(texture, sprite.tint);
    SDL_RenderCopyEx(renderer_, texture, nullptr, &place, sprite.turn, nullptr, SDL_FLIP_NONE);
  }
}

}  // namespace kelvado
