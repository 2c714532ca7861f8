#pragma once

#include <filesystem>
#include <vector>

#include "host/texture_cache.h"
#include "host/viewport.h"

namespace kelvado {

/// Puts sprites on the screen, and does nothing while they stay the same.
class Painter {
 public:
  Painter(SDL_Renderer* renderer, const std::filesystem::path& assets, Journal& journal);

  /// Returns whether anything had to be drawn.
  bool Paint(std::vector<Sprite> sprites, const Viewport& viewport);
  /// The window has lost its picture.
  void Invalidate() { valid_ = false; }

 private:
  SDL_Rect ChangedArea(const std::vector<Sprite>& sprites) const;
  void Fill(const SDL_Rect& place, Rgba colour);
  void Draw(const Sprite& sprite);

  SDL_Renderer* renderer_;
  /// The software renderer keeps its picture between frames, so only changes need drawing.
  bool keepsPicture_ = false;
  TextureCache textures_;
  std::vector<Sprite> shown_;
  bool valid_ = false;
};

}  // namespace kelvado
