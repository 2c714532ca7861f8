/*
 * Checks single handlers of three controllers by name, through table helpers that build the
 * objects, call the handler and compare the outcome. A press row pairs the objects that are there
 * at the start with the timed trace expected of the handler, and may add steps to run meanwhile. A
 * switch row pairs the objects that are on beforehand with those of the listed names that must be
 * on afterwards.
 */
#include "support/press_cases.h"

namespace kelvado {
namespace {

constexpr const char* kSecondDriver = "FaldrethDriverController";
constexpr const char* kDedev = "DedevUrarAD_Controller";

TEST(SecondDriver, InstallsEachControllerThatIsPresentWhenItsTurnComes) {
  // Presence is read at each turn, not at the press: in the last row Ustrenn_Controller comes on
  // at 0.5 and is still installed at 1.
  ExpectPresses(kSecondDriver, "Install_Impact",
                {{"", ""},
                 {"Ustrenn2_Controller", "0 Install; 1 Ustrenn2_Active"},
                 {"Nimbrel_Controller", "0 Install; 1 Nimbrel_Active; 1 Install; 2 Ustrenn_Active",
                  "wait 0.5; off Nimbrel_Controller; on Ustrenn_Controller"}});
}

TEST(SecondDriver, ShowsDeleteWhileHackingAndInstallOtherwise) {
  // The last row starts with the install button on and ends with both on, so showing one button
  // does not hide the other.
  ExpectSwitches(kSecondDriver, "UI_Impact",
                 "Nimbrel_Install_UI Nimbrel_Delete_UI Ustrenn_Install_UI Ustrenn_Delete_UI",
                 {{"Nimbrel_Controller Ustrenn_Hacking_UI", "Nimbrel_Install_UI"},
                  {"Ustrenn_Controller Ustrenn_Hacking_UI", "Ustrenn_Delete_UI"},
                  {"Nimbrel_Controller Nimbrel_Hacking_UI Nimbrel_Install_UI",
                   "Nimbrel_Install_UI Nimbrel_Delete_UI"}});
}

TEST(DedevUrarAD, TheRevolveButtonNeedsBothHalvesUnset) {
  // The last row has neither half, yet the button stays on: the handler leaves it alone instead of
  // switching it off.
  const std::string button = "Rarud_AD_IX_Revolve_On_Button";
  ExpectSwitches(kDedev, "Revolve_On_Button_Impact", button,
                 {{"Rarud_AD_IX_L Rarud_AD_IX_R", button},
                  {"Rarud_AD_IX_L", ""},
                  {"Rarud_AD_IX_R", ""},
                  {"Rarud_AD_IX_L Rarud_AD_IX_R Set_Rarud_AD_IX_L", ""},
                  {"Rarud_AD_IX_L Rarud_AD_IX_R Set_Rarud_AD_IX_R", ""},
                  {button, button}});
}

TEST(DedevUrarAD, TheTailShowsWhileTheRightHalfIsOut) {
  ExpectSwitches(kDedev, "Red_Tail_Check", "Red_Tail_Set",
                 {{"", "Red_Tail_Set"}, {"Rarud_AD_IX_R Red_Tail_Set", ""}});
  // The same two objects are on as in the second row above, but here the rig also gets them as a
  // pair, and the tail stays on.
  Stage inside(
      Rig{kDedev, "Rarud_AD_IX_R Red_Tail_Set", "", {{"Rarud_AD_IX_R", "Red_Tail_Set"}}}.Objects());
  inside.Run("call Host DedevUrarAD_Controller.Red_Tail_Check");
  EXPECT_EQ(inside.OnAmong("Red_Tail_Set"), "Red_Tail_Set");
}

TEST(MemorySlot, OpensWhileNeitherMemoryIsIn) {
  ExpectSwitches("Drivercontroller", "CardsToSkill", "OpenSlot",
                 {{"", "OpenSlot"}, {"MemL", ""}, {"MemR", ""}, {"MemL OpenSlot", "OpenSlot"}});
}

}  // namespace
}  // namespace kelvado
