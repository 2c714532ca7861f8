#include "host/painter.h"

#include <cstring>
#include <string>

#include <gmock/gmock.h>

#include "host/composer.h"
#include "host/error_list.h"
#include "support/stage.h"

namespace kelvado {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A window that is only a surface, taller than the canvas needs.
struct Screen {
  explicit Screen(const std::filesystem::path& assets = KELVADO_ASSETS)
      : painter(renderer.get(), assets, errors) {}

  bool Show(const Stage& stage) {
    return painter.Paint(Compose(stage.RunningEngine(), viewport), viewport);
  }
  Uint32 ColourAt(int x, int y) const {
    return static_cast<const Uint32*>(surface->pixels)[y * surface->w + x] & 0xFFFFFF;
  }
  bool operator==(const Screen& other) const {
    const int bytes = surface->pitch * surface->h;
    return std::memcmp(surface->pixels, other.surface->pixels, static_cast<std::size_t>(bytes)) ==
           0;
  }

  Viewport viewport = Viewport::Fit({900, 520});
  Surface surface{SDL_CreateRGBSurfaceWithFormat(0, 900, 520, 32, SDL_PIXELFORMAT_RGB888)};
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
  ErrorList errors;
  Painter painter;
};

TEST(Painter, LetterboxesShowsAPressAndLeavesAStillScreenAlone) {
  Stage stage(R"({"name": "Key", "rect": [-50, -50, 1000, 520], "button": {},
                  "image": {"colour": [1, 0, 0, 1]}})");
  Screen screen;
  EXPECT_TRUE(screen.Show(stage));
  EXPECT_EQ(screen.ColourAt(450, 49), 0u);
  EXPECT_EQ(screen.ColourAt(450, 50), 0xFF0000u);
  stage.Run("wait 1");
  EXPECT_FALSE(screen.Show(stage));
  stage.Run("down Key");
  EXPECT_TRUE(screen.Show(stage));
  EXPECT_LT(screen.ColourAt(450, 260), 0xE00000u);
}

TEST(Painter, DrawingOnlyWhatChangedGivesThePictureOfDrawingItAll) {
  Stage stage(KELVADO_ASSETS "/scenes", "Belt");
  Screen piecemeal;
  Screen whole;
  for (const char* steps : {"wait 0.1", "tap L_Empty", "tap L_Fire_Pick", "wait 0.1", "wait 0.1",
                            "down Solo_Lever", "up Solo_Lever", "wait 0.1", "wait 0.5",
                            "tap Style_Key", "slide Size_Slider 0.9", "tap L_Fire_Eject"}) {
    stage.Run(steps);
    piecemeal.Show(stage);
    whole.painter.Invalidate();
    whole.Show(stage);
    ASSERT_TRUE(piecemeal == whole) << steps;
  }
}

TEST(Painter, AMissingOrCorruptPictureIsNamedOnceAndTheRestIsDrawn) {
  const TempFolder assets;
  std::filesystem::create_directory(assets.Path() / "art");
  assets.Write("art/noise.svg", "This is no picture.");
  const Stage stage(R"({"rect": [0, 0, 50, 50], "image": {"art": "absent"}},
                       {"rect": [0, 0, 60, 60], "image": {"art": "absent"}},
                       {"rect": [0, 0, 50, 50], "image": {"art": "noise"}},
                       {"rect": [0, 0, 50, 50], "image": {}})");
  Screen screen(assets.Path());
  screen.Show(stage);
  EXPECT_THAT(screen.errors.messages, ElementsAre(HasSubstr("absent.svg"), HasSubstr("noise.svg")));
  EXPECT_EQ(screen.ColourAt(10, 60), 0xFFFFFFu);
}

}  // namespace
}  // namespace kelvado
