/*
 * Drives scene changes through the delayed Loadscene, the background SceneLoader and Backtomenu,
 * and reads the outcome from the trace. Steps run on simulated time, and a Run reports times from
 * its own start. The scenes come from one builder, whose oversized one keeps a load going for
 * several frames so that tests can interfere with it.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "support/stage.h"

namespace kelvado {
namespace {

using testing::MatchesRegex;

constexpr const char* kLoad = "call Host SceneLoader.LoadScene;";

/// "Test" can load `target` either way. "Big" takes several frames, and so does finding that "Bad"
/// is.
Stage::Scenes Scenes(const std::string& target, const std::string& text = R"("Label")") {
  std::string many = "{}";
  for (int i = 1; i < 512; ++i) many += ",{}";
  return {{"Test", R"({"name": "Bar", "slider": {}}, {"name": "Label", "text": {"value": "-"}},
                      {"name": "Host", "scripts": {"Loadscene": {}, "Backtomenu": {}, "SceneLoader":
                         {"sceneName": ")" +
                       target + R"(", "loadingSlider": "Bar", "loadingText": )" + text + "}}}"},
          {"Main Menu", R"({"scripts": {"Quitapp": {}}})"},
          {"Big", many},
          {"Bad", many + R"(, {"name": "Odd", "scripts": {"AwakeUI": {"UI": "Nobody"}}})"}};
}

TEST(Loadscene, LoadsOneSecondAfterTheFirstPress) {
  EXPECT_EQ(Stage(Scenes("Big"))
                .Run("call Host Loadscene.LoadScene Main Menu; wait 0.5;"
                     "call Host Loadscene.LoadScene Big; wait 5"),
            "1 scene Main Menu");
}

TEST(SceneLoader, ShowsRealProgressEveryFrameInTheUsersNumberFormat) {
  Stage stage(Scenes("Big"), {.decimalSeparator = ","});
  std::vector<std::string> texts;
  std::string steps = kLoad;
  // The first pass presses and the later ones run one frame each, until the trace reports the
  // scene change.
  for (; stage.Run(steps).empty(); steps = "wait 0") {
    texts.push_back(stage.Object("Label").Find<Text>()->value);
    // The third text is 50,00%, so the slider has to read 0.5 in the same frame.
    if (texts.size() == 3) {
      EXPECT_FLOAT_EQ(stage.Object("Bar").Find<Slider>()->value, 0.5f);
    }
    ASSERT_LT(texts.size(), 100u);
  }
  EXPECT_EQ(texts, Words("0,00% 33,33% 50,00% 66,67% 83,33% 100,00%"));
  EXPECT_EQ(stage.RunningEngine().RunningScene().Name(), "Big");
}

TEST(SceneLoader, TheSceneChangesOnceWhateverElseIsUnderWay) {
  const std::string load = kLoad;
  EXPECT_EQ(Stage(Scenes("Big")).Run(load + "wait 0;" + load + "wait 5"), "0.06 scene Big");
  // Backtomenu wins over the load that is under way, and Big does not turn up later.
  EXPECT_EQ(Stage(Scenes("Big")).Run(load + "wait 0.02; back; wait 5"), "0.02 scene Main Menu");
  EXPECT_EQ(Stage(Scenes("Big", "null")).Run(load + "wait 5"),
            "0 " + EmptyField("SceneLoader", "loadingText") + "; 0.06 scene Big");
}

TEST(Navigation, ASceneThatCannotBeLoadedIsOneErrorAndTheRunningSceneGoesOn) {
  for (const std::string name : {"Nowhere", "./Big", "Big.json", "Bad"}) {
    for (const std::string& press : {std::string(kLoad), "call Host Loadscene.LoadScene " + name}) {
      Stage stage(Scenes(name));
      // The pattern cannot cross the semicolon between entries, so a second error or a scene
      // change fails the match. The time stays open because finding that Bad is bad takes some
      // frames.
      EXPECT_THAT(stage.Run(press + "; wait 5"),
                  MatchesRegex("[0-9.]+ error [^;]*" + name + "[^;]*"));
      EXPECT_EQ(stage.Run("back; wait 1"), "0 scene Main Menu");
    }
  }
}

TEST(Navigation, EachPressOfTheBackKeyActsOnce) {
  // If the first press reached Main Menu as well, Quitapp would end the run at 0 rather than 2.
  EXPECT_EQ(Stage(Scenes("Big")).Run("back; wait 2; back; wait 2"), "0 scene Main Menu; 2 quit");
}

TEST(Checkinternet, FollowsTheNetworkAndLogsInEveryFrame) {
  Stage stage(Rig{"Checkinternet", "Check"}.Objects());
  // Frames are 0.01 apart, and a wait of 0.02 covers those at 0 and 0.01.
  EXPECT_EQ(stage.Run("network carrier; wait 0.02"),
            "0 log internet connection!; 0.01 log internet connection!");
  EXPECT_EQ(stage.OnAmong("Check"), "");
  EXPECT_EQ(stage.Run("network none"), "0 log Error. Check internet connection!");
  EXPECT_EQ(stage.OnAmong("Check"), "Check");
  EXPECT_EQ(Stage(Rig{"Checkinternet", "", "Check"}.Objects()).Run("wait 0"),
            "0 " + EmptyField("Checkinternet", "Check"));
}

}  // namespace
}  // namespace kelvado
