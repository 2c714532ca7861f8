/*
 * Sends presses, releases and drags at screen positions and checks which buttons and sliders
 * answer. A step that gives a name aims at the centre of that object, and whatever lies on top
 * there takes the press.
 */
#include <string>

#include <gtest/gtest.h>

#include "support/stage.h"

namespace kelvado {
namespace {

/// A button that plays its own name.
std::string Key(const std::string& name, const std::string& rect, const std::string& more = "") {
  // The text in more goes in front of onClick and has to bring its own trailing comma.
  return R"({"name": ")" + name + R"(", "rect": )" + rect + R"(, "sound": {"clip": ")" + name +
         R"("}, "button": {)" + more + R"("onClick": [{"play": ")" + name + R"("}]}})";
}

TEST(Pointers, AClickNeedsTheTopmostButtonInteractableAndStillUnderThePointer) {
  const std::string objects = Key("Under", "[0, 0, 300, 100]") + "," +
                              Key("Over", "[100, 0, 100, 100]") + "," +
                              Key("Locked", "[200, 0, 100, 100]", R"("interactable": false, )") +
                              R"(, {"name": "Picture", "rect": [0, 0, 300, 100], "image": {}})";
  // The centre of Under is 150 50, which Over covers. Locked gives no click and also keeps the
  // press from Under below it; Picture has no button and lets presses through.
  const std::pair<const char*, const char*> cases[]{
      {"tap 50 50", "0 Under"},
      {"tap Under", "0 Over"},
      {"off Over; tap Over", "0 Under"},
      {"tap Locked", ""},
      {"tap 50 150", ""},
      {"down Over; wait 1; up Over", "1 Over"},
      {"down Over; up 50 50", ""},
      {"down 50 150; up 50 50", ""},
      {"down Over; off Over; up Over", ""},
      {"down 50 50; down Over; wait 1; up 50 50; wait 1; up Over", "1 Under; 2 Over"},
  };
  for (const auto& [steps, trace] : cases) EXPECT_EQ(Stage(objects).Run(steps), trace) << steps;
}

TEST(Pointers, FindAButtonWhereItsParentsScaleHasPutIt) {
  Stage stage(R"({"name": "Size", "slider": {"max": 2, "value": 2}},
                 {"rect": [300, 100, 200, 100], "scripts": {"ScaleSliderBar": {"ScaleSlider": "Size"}},
                  "children": [)" +
              Key("Key", "[0, 0, 50, 50]") + "]}");
  // One frame lets the script apply the scale. Doubled about its centre at 400 150, the parent
  // starts at 200 50, and Key covers 200 to 300 by 50 to 150. The last tap aims where Key would be
  // unscaled, and misses.
  stage.Run("wait 0");
  EXPECT_EQ(stage.Run("tap 201 51; tap 299 149; tap Key; tap 325 125"), "0 Key; 0 Key; 0 Key");
}

TEST(Pointers, DragASliderWithinItsRangeAndFireOnlyOnAChange) {
  Stage stage(R"({"name": "Bar", "rect": [0, 0, 300, 48], "sound": {"clip": "moved"},
                  "slider": {"min": 2, "max": 4, "value": 2, "onChange": [{"play": "Bar"}]}})");
  const float& value = stage.Object("Bar").Find<Slider>()->value;
  EXPECT_EQ(stage.Run("down Bar"), "0 moved");
  EXPECT_EQ(value, 3);
  // The release lies past the right end at 300, so the value stops at 4; sliding to 9 then changes
  // nothing and fires nothing.
  EXPECT_EQ(stage.Run("up 800 300"), "0 moved");
  EXPECT_EQ(value, 4);
  EXPECT_EQ(stage.Run("slide Bar 9"), "");
}

}  // namespace
}  // namespace kelvado
