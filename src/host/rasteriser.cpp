/*
 * Turns the description of a picture into a surface of exactly its size in pixels. Art is loaded
 * from an SVG file and either centred or stretched between its corners; a label is rendered in
 * white and placed by its alignment. Failed loads and allocations leave as exceptions. Art changes
 * no member, but Label shares two font faces and resizes them, so labels must be made one at a
 * time.
 */
#include "host/rasteriser.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include <SDL_image.h>

namespace kelvado {
namespace {

// SDL_image and SDL_ttf report through SDL's own error too, which is kept per thread, so art made
// in parallel does not mix up its messages.
[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error("cannot draw " + what + ": " + SDL_GetError());
}

/// Transparent white, so that filtering a tinted picture leaves no dark fringe.
Surface Blank(const Picture& picture) {
  Surface blank(SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32,
                                               SDL_PIXELFORMAT_ARGB8888));
  if (!blank) Fail(picture.source);
  SDL_FillRect(blank.get(), nullptr, 0x00FFFFFF);
  return blank;
}

Surface LoadSvg(const std::filesystem::path& file, int width, int height) {
  const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromFile(file.c_str(), "rb"));
  if (!stream) Fail(file);
  const Surface loaded(IMG_LoadSizedSVG_RW(stream.get(), width, height));
  if (!loaded) Fail(file);
  Surface converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!converted) Fail(file);
  // Blending would mix the target's white into translucent edges; this way colour and alpha are
  // copied as they are.
  SDL_SetSurfaceBlendMode(converted.get(), SDL_BLENDMODE_NONE);
  return converted;
}

/// Copies the square art's corners as they are and stretches its other five ninths between them.
void StretchBetweenCorners(SDL_Surface* art, SDL_Surface* target, int corner) {
  // The art must be three corners wide and high. With a corner of 8 and a target of 100 by 40, the
  // columns start at 0, 8 and 92 and the rows at 0, 8 and 32, so the middle ninth grows from 8 by
  // 8 to 84 by 24.
  const std::array columns{0, corner, target->w - corner, target->w};
  const std::array rows{0, corner, target->h - corner, target->h};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const SDL_Rect from{static_cast<int>(column) * corner, static_cast<int>(row) * corner, corner,
                          corner};
      SDL_Rect to{columns[column], rows[row], columns[column + 1] - columns[column],
                  rows[row + 1] - rows[row]};
      SDL_BlitScaled(art, &from, target, &to);
    }
  }
}

}  // namespace

Rasteriser::Rasteriser(std::filesystem::path assets) : assets_(std::move(assets)) { TTF_Init(); }

Rasteriser::~Rasteriser() {
  // The members would outlive this body, but fonts must be closed before SDL_ttf shuts down.
  plain_.font.reset();
  bold_.font.reset();
  TTF_Quit();
}

Surface Rasteriser::Art(const Picture& picture) const {
  const std::filesystem::path file = assets_ / "art" / (picture.source + ".svg");
  // At most half the shorter side, so that opposite corners never overlap: a corner of 20 in a
  // height of 30 becomes 15.
  const int corner = std::min({picture.corner, picture.width / 2, picture.height / 2});
  Surface target = Blank(picture);
  if (corner > 0) {
    StretchBetweenCorners(LoadSvg(file, 3 * corner, 3 * corner).get(), target.get(), corner);
  } else {
    // The art keeps its proportions.
    const Surface art = LoadSvg(file, picture.width, picture.height);
    SDL_Rect to{(picture.width - art->w) / 2, (picture.height - art->h) / 2, 0, 0};
    SDL_BlitSurface(art.get(), nullptr, target.get(), &to);
  }
  return target;
}

Surface Rasteriser::Label(const Picture& picture) {
  TTF_Font* font = Font(picture.bold, picture.fontSize);
  TTF_SetFontWrappedAlign(font, picture.align == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                : picture.align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                : TTF_WRAPPED_ALIGN_CENTER);
  const Surface text(TTF_RenderUTF8_Blended_Wrapped(
      font, picture.source.c_str(), {255, 255, 255, 255}, static_cast<Uint32>(picture.width)));
  if (!text) Fail('"' + picture.source + '"');

  // The eye centres a line on its capitals, not on the room the font leaves around them.
  int capitalHeight = 0;
  TTF_GlyphMetrics(font, 'H', nullptr, nullptr, nullptr, &capitalHeight, nullptr);
  // The descent is negative. With an ascent of 40, a descent of -10 and capitals 28 high, there is
  // 10 of room below them and 12 above, so the text moves up by 1.
  const int sink = (-TTF_FontDescent(font) - (TTF_FontAscent(font) - capitalHeight)) / 2;

  // SDL_ttf aligns the lines only among themselves; this places their block. Text 120 wide in a
  // picture of 200 starts at 0, 40 or 80.
  const int slack = picture.width - text->w;
  SDL_Rect to{picture.align == Align::Left    ? 0
              : picture.align == Align::Right ? slack
                                              : slack / 2,
              (picture.height - text->h) / 2 + sink, 0, 0};
  Surface target = Blank(picture);
  SDL_SetSurfaceBlendMode(text.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(text.get(), nullptr, target.get(), &to);
  return target;
}

TTF_Font* Rasteriser::Font(bool bold, int size) {
  Face& face = bold ? bold_ : plain_;
  if (!face.font) {
    const std::filesystem::path file = assets_ / "fonts" / (bold ? "bold.otf" : "plain.otf");
    std::size_t length = 0;
    face.bytes.reset(SDL_LoadFile(file.c_str(), &length));
    if (!face.bytes) Fail(file);
    // The stream reads from these bytes without copying them, so they must outlive the font. Face
    // declares them first and thus frees them last.
    SDL_RWops* stream = SDL_RWFromConstMem(face.bytes.get(), static_cast<int>(length));
    face.font.reset(TTF_OpenFontRW(stream, /*freesrc=*/1, size));
    if (!face.font) Fail(file);
  } else if (face.size != size) {
    TTF_SetFontSize(face.font.get(), size);  // This empties the glyph cache.
  }
  face.size = size;
  return face.font.get();
}

}  // namespace kelvado
