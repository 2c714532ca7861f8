/*
 * Checks how an object's own flag combines with those of its ancestors, and what coming on does to
 * its sound and its animation. The first test builds a bare tree by hand; the other two run scenes
 * on a Stage, where steps make time pass.
 */
#include "scene/scene_object.h"

#include <gtest/gtest.h>

#include "support/stage.h"

namespace kelvado {
namespace {

TEST(SceneObject, IsOnOnlyWhileAllItsAncestorsAreAndKeepsItsOwnFlag) {
  SceneObject root("root", nullptr, false);
  SceneObject middle("middle", &root, true);
  SceneObject leaf("leaf", &middle, true);
  SceneObject dark("dark", &middle, false);
  EXPECT_FALSE(leaf.IsOn());

  root.SwitchOn();
  EXPECT_TRUE(leaf.IsOn());
  EXPECT_FALSE(dark.IsOn());

  middle.SwitchOff();
  dark.SwitchOn();
  EXPECT_FALSE(leaf.IsOn() || dark.IsOn());
  EXPECT_TRUE(leaf.OwnFlag());
}

TEST(SceneObject, ASoundAutoplaysEachTimeItsObjectComesOn) {
  Stage stage(R"({"name": "Group", "children": [
                    {"name": "Hum", "sound": {"clip": "hum", "autoplay": true}}]},
                 {"active": false, "sound": {"clip": "unheard", "autoplay": true}})");
  EXPECT_EQ(stage.Opening(), "0 scene Test; 0 hum");
  EXPECT_EQ(stage.Run("on Group; on Hum"), "");
  // Hum's own flag comes on while Group is off, so nothing is heard until Group follows a second
  // later.
  EXPECT_EQ(stage.Run("off Group; off Hum; on Hum; wait 1; on Group"), "1 hum");
}

TEST(SceneObject, AnAnimationFollowsItsSpeedAndStartsOverWhenTheObjectComesOn) {
  Stage stage(R"({"name": "Once", "animator": {"duration": 2, "ease": false, "x": [0, 10, 30]}},
                 {"name": "Spin", "animator": {"speed": 2, "loop": true, "ease": false,
                                               "turn": [0, 360]}})");
  const auto pose = [&](const char* name) {
    return stage.Object(name).Find<Animator>()->CurrentPose();
  };
  stage.Run("wait 1.6");
  // 1.6 of 2 seconds is 0.8 of the way, which is 0.6 into the second of two stretches: 10 + 0.6 *
  // 20 = 22. Spin, at speed 2, has run for 3.2 seconds; 0.2 of a one-second turn is 72.
  EXPECT_NEAR(pose("Once").shift.x, 22, 0.01);
  EXPECT_NEAR(pose("Spin").turn, 72, 0.01);
  stage.Run("wait 5");
  EXPECT_EQ(pose("Once").shift.x, 30);
  stage.Run("off Once; on Once");
  EXPECT_EQ(pose("Once").shift.x, 0);
}

}  // namespace
}  // namespace kelvado
