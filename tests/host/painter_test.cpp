/*
 * Paints small scenes with a software renderer into a surface in memory and reads single pixels
 * back. A Stage runs the scene, Compose turns its state into a picture list for the viewport, and
 * the painter draws what differs from its last painting. The surface is 900 by 520 for a canvas of
 * 900 by 420, so at the usual scale of 1 there are bars of 50 pixels above and below, and canvas y
 * is pixel y minus 50.
 */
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

  // The result tells whether anything had to be drawn, which is false for an unchanged screen.
  bool Show(const Stage& stage) {
    return painter.Paint(Compose(stage.RunningEngine(), viewport), viewport);
  }
  Uint32 ColourAt(int x, int y) const {
    // A pixel takes four bytes and a row has no padding, so the width can serve as the row length.
    // The mask drops the unused top byte.
    return static_cast<const Uint32*>(surface->pixels)[y * surface->w + x] & 0xFFFFFF;
  }
  bool operator==(const Screen& other) const {
    const int bytes = surface->pitch * surface->h;
    return std::memcmp(surface->pixels, other.surface->pixels, static_cast<std::size_t>(bytes)) ==
           0;
  }

  // The order of the members matters: the renderer draws into the surface and the painter uses the
  // renderer and the error list, so each must be built before its user and destroyed after it.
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
  // The key reaches beyond the canvas on every side, yet row 49 stays black: the bars are not
  // painted over.
  EXPECT_EQ(screen.ColourAt(450, 49), 0u);
  EXPECT_EQ(screen.ColourAt(450, 50), 0xFF0000u);
  stage.Run("wait 1");
  EXPECT_FALSE(screen.Show(stage));
  stage.Run("down Key");
  EXPECT_TRUE(screen.Show(stage));
  // A held key is drawn darker than its full red.
  EXPECT_LT(screen.ColourAt(450, 260), 0xE00000u);
}

TEST(Painter, KeepsWhatADrawerCoversInALargeWindowButNotWhatWasMadeForAnotherSize) {
  const TempFolder assets;
  std::filesystem::create_directory(assets.Path() / "art");
  assets.Write("art/white.svg",
               R"(<svg viewBox="0 0 9 4"><path d="M0 0h9v4H0z" fill="#fff"/></svg>)");
  Stage stage(R"({"rect": [0, 0, 900, 400], "image": {"art": "white", "colour": [0, 1, 0, 1]}},
                 {"name": "Drawer", "active": false, "rect": [0, 0, 900, 420], "image": {},
                  "children": [{"rect": [0, 0, 9, 4], "image": {"art": "white"}}]})");
  Screen screen(assets.Path());
  // Only the viewport grows, to a scale of about 4.27, while the surface stays at 900 by 520. The
  // pixel read below therefore lies in the upper left part of the large picture.
  const Viewport large = screen.viewport = Viewport::Fit({3840, 1792});
  screen.Show(stage);
  stage.Run("on Drawer");
  screen.Show(stage);

  // From here on, a picture that is made again is an error.
  std::filesystem::remove(assets.Path() / "art/white.svg");
  stage.Run("off Drawer");
  screen.Show(stage);
  // With its file gone, the green picture can only come from what the painter kept while the
  // drawer covered it.
  EXPECT_EQ(screen.ColourAt(450, 260), 0x00FF00u);
  // Another size needs a new picture, which can no longer be made, so the pixel is black. Going
  // back to the first size stays black too, since the change has dropped the old picture.
  for (const Viewport& next : {Viewport::Fit({3600, 1680}), large}) {
    screen.viewport = next;
    screen.Show(stage);
    EXPECT_EQ(screen.ColourAt(450, 260), 0u);
  }
}

TEST(Painter, DrawsTheAdsOverTheScene) {
  Stage stage(R"({"rect": [0, 0, 900, 420], "image": {"colour": [1, 0, 0, 1]},
                  "scripts": {"Ads_Banner": {}, "Ads_Interstitial": {}}})");
  constexpr Uint32 kScene = 0xFF0000;
  Screen screen;
  stage.Run("wait 3.5");
  screen.Show(stage);
  // This point is at (10, 10) on the canvas, where only the scene would be red. Once the back key
  // has closed the large ad, the scene shows there again, and the same paper colour is left only
  // at the banner.
  const Uint32 paper = screen.ColourAt(10, 60);
  EXPECT_NE(paper, kScene);
  EXPECT_NE(screen.ColourAt(836, 94), paper) << "the close button";
  stage.Run("back; wait 3");
  screen.Show(stage);
  EXPECT_EQ(screen.ColourAt(10, 60), kScene);
  EXPECT_EQ(screen.ColourAt(295, 425), paper) << "the banner";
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
    // Forgetting what was painted makes this screen draw everything, while the other draws only
    // the changes since the last step. Both show the same stage, so any difference is something
    // that the piecemeal painting left stale.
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
  // Two images of different sizes name the absent art, but it is reported once. The plain white
  // image comes last and must still be drawn.
  EXPECT_THAT(screen.errors.messages, ElementsAre(HasSubstr("absent.svg"), HasSubstr("noise.svg")));
  EXPECT_EQ(screen.ColourAt(10, 60), 0xFFFFFFu);
}

}  // namespace
}  // namespace kelvado
