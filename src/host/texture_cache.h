#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>

#include "engine/devices.h"
#include "host/rasteriser.h"

namespace kelvado {

/// Multiplies the texture's pixels by the colour whenever it is drawn from now on.
void Tint(SDL_Texture* texture, Rgba colour);

/// The textures of the pictures on screen, and of as many recent ones as its budget holds. A
/// picture is rasterised in white and then copied once in each colour, as drawing it tinted takes
/// several times as long in software.
class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, const std::filesystem::path& assets, Journal& journal)
      : renderer_(renderer), rasteriser_(assets), journal_(journal) {}

  /// Rasterises what these sprites need, the art in parallel. A new scale empties the cache.
  void Prepare(std::span<const Sprite> sprites, float pixelsPerUnit);
  /// Null for a picture that could not be made, which has been reported once.
  SDL_Texture* Find(const Picture& picture) const;

 private:
  struct Entry {
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
    std::int64_t lastUse = 0;
  };

  bool Claim(const Picture& picture);
  void Rasterise(std::span<const Picture> arts, std::span<const Picture> labels);
  void Store(const Picture& picture, const std::function<Surface()>& rasterise);
  void StoreColoured(const Picture& picture);
  void Trim();

  SDL_Renderer* renderer_;
  Rasteriser rasteriser_;
  Journal& journal_;
  std::map<Picture, Entry> entries_;
  std::set<std::string> reported_;
  std::int64_t uses_ = 0;
  float pixelsPerUnit_ = 0;
};

}  // namespace kelvado
