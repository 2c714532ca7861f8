#pragma once

#include <filesystem>

#include <SDL.h>
#include <SDL_ttf.h>

#include "host/owned.h"
#include "host/sprite.h"

namespace kelvado {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Makes the pixels of a picture, untinted. Raises an error that names the file if it cannot.
class Rasteriser {
 public:
  explicit Rasteriser(std::filesystem::path assets);
  Rasteriser(const Rasteriser&) = delete;
  Rasteriser& operator=(const Rasteriser&) = delete;
  ~Rasteriser();

  /// May run on several threads at once.
  Surface Art(const Picture& picture) const;
  Surface Label(const Picture& picture);

 private:
  struct Face {
    /// The whole file: left on disk, it would be read in many small pieces for each glyph.
    Owned<void, SDL_free> bytes;
    Owned<TTF_Font, TTF_CloseFont> font;
    int size = 0;
  };

  TTF_Font* Font(bool bold, int size);

  std::filesystem::path assets_;
  Face plain_;
  Face bold_;
};

}  // namespace kelvado
