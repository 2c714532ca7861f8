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

/// The textures of the pictures on screen, and of as many recent ones as its budget holds.
class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, const std::filesystem::path& assets, Journal& journal)
      : renderer_(renderer), rasteriser_(assets), journal_(journal) {}

  /// Rasterises what these sprites need, the art on all cores.
  void Prepare(std::span<const Sprite> sprites);
  /// Null for a picture that could not be made, which has been reported once.
  SDL_Texture* Find(const Picture& picture) const;

 private:
  struct Entry {
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
    std::int64_t lastUse = 0;
  };

  void Store(const Picture& picture, const std::function<Surface()>& rasterise);
  void Trim();

  SDL_Renderer* renderer_;
  Rasteriser rasteriser_;
  Journal& journal_;
  std::map<Picture, Entry> entries_;
  std::set<std::string> reported_;
  std::int64_t uses_ = 0;
};

}  // namespace kelvado
