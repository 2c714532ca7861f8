/*
 * Checks timed handlers to the exact frame. A Run that ends in a wait stops just before the frame
 * in which that wait is over. The tests use this to see that nothing has changed yet, then run the
 * due frame with "wait 0" and look again.
 */
#include <string>

#include "support/press_cases.h"

namespace kelvado {
namespace {

TEST(Timers, EachHandlerSwitchesItsOwnObjectAfterItsDelay) {
  // At 100 frames a second 0.025 seconds is 2.5 frames, so that delay ends in the third, at 0.03.
  const std::pair<std::string, std::string> cases[]{
      {"CreateObj.Cre_obj_0_01", "0.01"},   {"CreateObj.Cre_obj_0_025", "0.03"},
      {"CreateObj.Cre_obj_0_5", "0.5"},     {"CreateObj.Cre_obj", "3"},
      {"CreateObj.Cre_obj_3", "3"},         {"CreateObj.Cre_ArdelineLever", "0.16"},
      {"CreateObj.Cre_obj7", "7"},          {"CreateObj_01S.Cre_obj1S", "0.1"},
      {"CreateObj_025S.Cre_obj1S", "0.25"}, {"CreateObj_1S.Cre_obj1S", "1"},
      {"Createfang.Cre_fang", "2"},         {"DestroyObj.Des_obj_0_01", "0.01"},
      {"DestroyObj.Des_obj_1", "1"},        {"DestroyObj.Des_obj_0_5", "0.5"},
      {"DestroyObj.Des_obj", "3"},          {"DestroyObj.Des_4_obj", "4"},
      {"DestroyObj.Des_obj7", "7"},         {"DestroyObj.Des_ArdelineLever", "0.16"},
      {"DestroyObj_1S.Des_obj1S", "1"},     {"DestroyObj_025S.Des_obj1S", "0.25"},
  };
  for (const auto& [handler, delay] : cases) {
    // Host is the target as well as the script's object. It starts on for the destroying handlers
    // and off for the others, and must stay so until the delay is over.
    const std::string before = handler.starts_with("Destroy") ? "Host" : "";
    Stage stage(Rig{handler.substr(0, handler.find('.'))}.Objects());
    if (before.empty()) stage.Run("off Host");
    stage.Run(std::string("call Host ").append(handler).append("; wait ").append(delay));
    EXPECT_EQ(stage.OnAmong("Host"), before) << handler;
    stage.Run("wait 0");
    EXPECT_NE(stage.OnAmong("Host"), before) << handler;
  }
}

TEST(Timers, NoPressCancelsOrPostponesAnother) {
  Stage stage(Rig{"DestroyObj"}.Objects());
  // The presses at 0 and 1 are due at 3 and 4. The first has acted by 3.5, when ActivateMe
  // switches Host back on; the second still acts at 4.
  stage.Run("call Host DestroyObj.Des_obj; wait 1; call Host DestroyObj.Des_obj; wait 2.5");
  EXPECT_EQ(stage.OnAmong("Host"), "");
  stage.Run("call Host DestroyObj.ActivateMe");
  EXPECT_EQ(stage.OnAmong("Host"), "Host");
  stage.Run("wait 0.5");
  EXPECT_EQ(stage.OnAmong("Host"), "");
}

TEST(AwakeUI, ReachesItsFieldFourSecondsAfterWaking) {
  Stage stage(Rig{"AwakeUI", "UI"}.Objects());
  stage.Run("wait 3.99");
  EXPECT_EQ(stage.OnAmong("UI"), "UI");
  stage.Run("wait 0");
  EXPECT_EQ(stage.OnAmong("UI"), "");

  // Waking is in frame 0, but this Run counts from frame 1, so four seconds show as 3.99.
  EXPECT_EQ(Stage(Rig{"AwakeUI", "", "UI"}.Objects()).Run("wait 9"),
            "3.99 " + EmptyField("AwakeUI", "UI"));
}

}  // namespace
}  // namespace kelvado
