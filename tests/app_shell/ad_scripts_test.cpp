/*
 * Follows the banner and the interstitial from load to closing on a simulated clock, through the
 * trace and the ads the engine reports as shown. The tests share one pair of scenes, so leaving
 * the first for Main Menu also shows what becomes of its ads.
 */
#include <string>

#include <gtest/gtest.h>

#include "support/stage.h"

namespace kelvado {
namespace {

Stage::Scenes WithAds() {
  return {{"Test", R"({"name": "Host", "rect": [0, 0, 900, 420], "sound": {"clip": "click"},
                       "button": {"onClick": [{"play": "Host"}]},
                       "scripts": {"Ads_Banner": {}, "Ads_Interstitial": {}, "Backtomenu": {},
                                   "Loadscene": {}}})"},
          {"Main Menu", ""}};
}

TEST(Ads, TheInterstitialShowsAtThreeSecondsAndTheBannerASecondAfterFive) {
  Stage stage(WithAds());
  const AdStandIn& ads = stage.RunningEngine().ShownAds();
  EXPECT_EQ(stage.Opening(), "0 scene Test; 0 ad load interstitial");
  EXPECT_EQ(stage.Run("wait 5.99"), "2.99 ad show interstitial; 4.99 ad load banner");
  EXPECT_FALSE(ads.ShownBanner());
  stage.Run("wait 0");
  // The banner sits centred at the bottom of 900 by 420: (900 - 320) / 2 = 290 and 420 - 50 = 370.
  // If it is missing, the empty rectangle makes the checks fail.
  const Rect banner = ads.ShownBanner().value_or(Rect{});
  EXPECT_EQ(banner.Corner(), (Vec2{290, 370}));
  EXPECT_EQ(banner.Size(), (Vec2{320, 50}));

  stage.Run("call Host Loadscene.LoadScene Main Menu; wait 2");
  EXPECT_FALSE(ads.ShownBanner() || ads.IsInterstitialShown());
}

// The last case leaves the scene at two seconds, before the interstitial's three, and no ad
// follows it into Main Menu.
TEST(Ads, AnAdThatHasNotLoadedInTimeIsNeverShown) {
  const std::string again = "call Host Ads_Interstitial.RequestInterstitial;";
  const std::pair<Settings, std::string> cases[]{
      {{}, "network none;" + again + "wait 1; network local; wait 1; network none; wait 9"},
      {{.bannerAdUnit = ""}, "wait 2.5;" + again + "wait 9"},
      {{.bannerAdUnit = " ", .interstitialAdUnit = ""}, "wait 9"},
      {{}, "wait 2; back; wait 9"},
  };
  for (const auto& [settings, steps] : cases) {
    Stage stage(WithAds(), settings);
    EXPECT_EQ(stage.Run(steps).find("show"), std::string::npos) << steps;
    EXPECT_FALSE(stage.RunningEngine().ShownAds().ShownBanner()) << steps;
  }
}

TEST(Ads, TheInterstitialTakesThePointersAndTheBackKeyUntilItIsClosed) {
  for (const std::string close : {"back", "tap 856 44"}) {
    Stage stage(WithAds());
    // Host is pressed before the ad appears and released after it closes; that press must not end
    // as a click.
    stage.Run("wait 2.5; down Host; wait 0.5");
    EXPECT_EQ(stage.Run("tap Host; " + close + "; up Host; wait 0.1"), "") << close;
    EXPECT_EQ(stage.Run("tap Host; back"), "0 click; 0 scene Main Menu") << close;
  }
}

}  // namespace
}  // namespace kelvado
