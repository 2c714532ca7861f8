/*
 * Checks scripts that copy sliders into a colour or a scale, or set the speed of an animator. The
 * tests call a handler or let frames pass, then read the component or the trace. References to a
 * colour or a speed point into the Stage's scene, so they show later changes without another
 * lookup.
 */
#include <string>

#include "support/press_cases.h"

namespace kelvado {
namespace {

std::string Tinter(const std::string& fields) {
  return R"({"name": "Paper", "image": {"colour": [0.2, 0.2, 0.2, 0.7]}},
            {"name": "R", "slider": {"max": 2, "value": 2}}, {"name": "G", "slider": {"value": 0.5}},
            {"name": "B", "slider": {}}, {"name": "A", "slider": {"value": 0.3}},
            {"name": "Host", "scripts": {"ColorModify": {"Red": "R", "Green": "G", )" +
         fields + "}}}";
}

TEST(ColorModify, EachHandlerSetsItsOwnChannelsUnclamped) {
  Stage stage(Tinter(R"("Blue": "B", "Alpha": "A", "Wallpaper": "Paper")"));
  const Colour& colour = stage.Object("Paper").Find<Image>()->colour;
  stage.Run("call Host ColorModify.Edit_RGB_Impact");
  EXPECT_EQ(colour, (Colour{2, 0.5f, 0, 0.7f}));
  stage.Run("slide G 1; call Host ColorModify.Edit_Alpha_Impatc");
  // Green's slider now stands at 1, but the alpha handler leaves green at 0.5.
  EXPECT_EQ(colour, (Colour{2, 0.5f, 0, 0.3f}));
}

TEST(ColorModify, AMissingSliderOrImageLeavesTheColourAlone) {
  Stage noBlue(Tinter(R"("Wallpaper": "Paper")"));
  EXPECT_EQ(noBlue.Run("call Host ColorModify.Edit_RGB_Impact"),
            "0 " + EmptyField("ColorModify", "Blue"));
  // Red and Green are bound, yet neither was written: the missing Blue is noticed before the
  // colour changes.
  EXPECT_EQ(noBlue.Object("Paper").Find<Image>()->colour, (Colour{0.2f, 0.2f, 0.2f, 0.7f}));
  // R has a slider but no image. Alpha is unbound here too, so the message also pins down that the
  // image is looked for first.
  EXPECT_EQ(Stage(Tinter(R"("Wallpaper": "R")")).Run("call Host ColorModify.Edit_Alpha_Impatc"),
            "0 " + EmptyField("ColorModify", "the image of Wallpaper"));
}

TEST(ScaleSliderBar, CopiesItsSliderInEveryFrame) {
  Stage stage(R"({"name": "Size", "slider": {"max": 3}},
                 {"name": "Host", "scripts": {"ScaleSliderBar": {"ScaleSlider": "Size"}}})");
  EXPECT_EQ(stage.Run("slide Size 2; watch Host"),
            R"(0 state Host {"active":true,"scale":[2.0,2.0,0.0]})");
  const std::string error = EmptyField("ScaleSliderBar", "ScaleSlider");
  // A wait of 0.02 spans two frames, and each reports the error anew.
  EXPECT_EQ(Stage(Rig{"ScaleSliderBar"}.Objects()).Run("wait 0.02"),
            "0 " + error + "; 0.01 " + error);
}

TEST(StopAnim, HaltsAndResumesAtNormalSpeed) {
  Stage stage(R"({"name": "Host", "animator": {"speed": 0.5}, "scripts": {"StopAnim": {}}})");
  const float& speed = stage.Object("Host").Find<Animator>()->speed;
  stage.Run("call Host StopAnim.StopAnimation");
  EXPECT_EQ(speed, 0);
  stage.Run("call Host StopAnim.PlayAnimation");
  // Resuming sets 1, not the 0.5 from before the halt.
  EXPECT_EQ(speed, 1);
  EXPECT_EQ(Rig{"StopAnim"}.Press("StopAnimation"), "0 " + EmptyField("StopAnim", "animator"));
}

}  // namespace
}  // namespace kelvado
