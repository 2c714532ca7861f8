/*
 * Holds a key for various times and checks when its long press is heard. Key builds a button that
 * plays its own clip, so a firing shows as "long" with the time since that Run began. A hold
 * carries over from one Run to the next on the same Stage.
 */
#include <string>

#include "support/press_cases.h"

namespace kelvado {
namespace {

std::string Key(const std::string& moreFields = "") {
  return R"({"name": "Key", "rect": [0, 0, 50, 50], "sound": {"clip": "long"}, "button": {},
             "scripts": {"LongPressButton": {"onLongPress": [{"play": "Key"}])" +
         moreFields + "}}}";
}

TEST(LongPressButton, FiresOnceAHoldFromTheLatestPress) {
  // A second press before the hold is reached restarts the count: 0.25 + 0.5 gives 0.75. Once it
  // has fired, a second press without a release does nothing.
  const std::pair<const char*, const char*> cases[]{
      {"down Key; wait 5", "0.5 long"},
      {"down Key; wait 0.45; up Key; wait 5", ""},
      {"down Key; wait 1; up Key; down Key; wait 1", "0.5 long; 1.5 long"},
      {"down Key; wait 0.25; down Key; wait 5", "0.75 long"},
      {"down Key; wait 1; down Key; wait 5", "0.5 long"},
      {"down Key; down Key; wait 0.2; up 500 300; wait 5", ""},
  };
  for (const auto& [steps, trace] : cases) EXPECT_EQ(Stage(Key()).Run(steps), trace) << steps;
  // Frames are 0.01 apart, so 1.3 is five frames later than 1.25 and not a rounding of the printed
  // time.
  EXPECT_EQ(Stage(Key(R"(, "holdDuration": 1.25)")).Run("down Key; wait 5"), "1.3 long");
}

TEST(LongPressButton, OnlyTheMomentTheHoldIsReachedAsksWhetherItIsInteractable) {
  Stage stage(Key());
  bool& interactable = stage.Object("Key").Find<Button>()->interactable;
  interactable = false;
  EXPECT_EQ(stage.Run("down Key; wait 1"), "");
  interactable = true;
  EXPECT_EQ(stage.Run("wait 1; up Key"), "");

  interactable = false;
  stage.Run("down Key; wait 0.3");
  interactable = true;
  // 0.3 of the 0.5 seconds passed in the run before, so 0.2 remain.
  EXPECT_EQ(stage.Run("wait 1"), "0.2 long");
}

}  // namespace
}  // namespace kelvado
