/*
 * Pins the order of work inside one frame and what the engine does when objects are off, handlers
 * fail or scene changes collide. The scenes are built so that several things fall due in the same
 * frame, and the trace then shows which came first.
 */
#include <gtest/gtest.h>

#include "support/stage.h"

namespace kelvado {
namespace {

TEST(Engine, AFrameRunsInputThenHooksThenRoutinesThenDelayedCallsThenTheSceneChange) {
  Stage stage(Stage::Scenes{{"Test", R"(
      {"name": "Late", "active": false, "sound": {"clip": "delayed", "autoplay": true},
       "scripts": {"CreateObj_1S": {}}},
      {"name": "Host", "scripts": {"Loadscene": {}, "FaldrethDriverController": {
         "Nimbrel_Controller": "Host", "Ustrenn_Controller": "Net", "Ustrenn2_Controller": "Idle",
         "Install": "Click", "Nimbrel_Active": "Voice", "Ustrenn_Active": "Voice"}}},
      {"name": "Net", "active": false, "scripts": {"Checkinternet": {"Check": "Idle"}}},
      {"name": "Idle", "active": false},
      {"name": "Click", "sound": {"clip": "input"}}, {"name": "Voice", "sound": {"clip": "routine"}})"},
                            {"Next", ""}});
  // These presses take effect a second later, so after wait 1 the delayed sound, the routine and
  // the scene change fall due in the first frame of the next Run. The clips are named after the
  // stage expected to play them.
  stage.Run(
      "call Late CreateObj_1S.Cre_obj1S; call Host Loadscene.LoadScene Next;"
      "call Host FaldrethDriverController.Install_Impact; wait 1");
  // The second "input" is the routine going on to Ustrenn, whose call never comes.
  EXPECT_EQ(stage.Run("on Net; play Click; wait 5"),
            "0 input; 0 log internet connection!; 0 routine; 0 input; 0 delayed; 0 scene Next");
}

TEST(Engine, ObjectsThatAreOffGetNoFrameHookButAllTheRest) {
  Stage stage(R"({"name": "Host", "active": false, "scripts": {
                    "Checkinternet": {"Check": "Lamp"}, "AwakeUI": {"UI": "Lamp"},
                    "Ads_Banner": {}, "SoundAwake": {"run": "Lamp"}}},
                 {"name": "Lamp", "sound": {"clip": "ping"}})");
  // Checkinternet logs nothing because its object is off; the press and the banner's timer work
  // regardless.
  EXPECT_EQ(stage.Run("call Host SoundAwake.Sounder; wait 6"), "0 ping; 4.99 ad load banner");
  // Lamp is off because AwakeUI ran although Host is off.
  EXPECT_EQ(stage.OnAmong("Lamp"), "");
}

TEST(Engine, AnErrorEndsOneHandlerEveryTimeAndTheLaterActionsStillRun) {
  Stage stage(R"({"name": "Key", "rect": [0, 0, 50, 50], "sound": {"clip": "click"},
                  "scripts": {"SoundAwake": {"run": null}},
                  "button": {"onClick": [{"call": "SoundAwake.Sounder", "of": "Key"},
                                         {"play": "Key"}]}})");
  const std::string once = "0 error SoundAwake on Key: empty reference in run; 0 click";
  EXPECT_EQ(stage.Run("tap Key"), once);
  // The second tap repeats the same error: a failed handler is neither disabled nor silenced.
  EXPECT_EQ(stage.Run("tap Key"), once);
}

TEST(Engine, TheFirstLoadOfAFrameWinsAndAQuitBeatsThemAll) {
  const Stage::Scenes scenes{
      {"Test", R"({"name": "Host", "scripts": {"Loadscene": {}, "Quitapp": {}}})"},
      {"A", ""},
      {"B", ""}};
  const std::string loads = "call Host Loadscene.LoadScene B; call Host Loadscene.LoadScene A;";
  EXPECT_EQ(Stage(scenes).Run(loads + "wait 3"), "1 scene B");
  // Back arrives in the frame in which the load is due. The run ends with the quit, so the
  // nonsense step behind it leaves no mark.
  EXPECT_EQ(Stage(scenes).Run(loads + "wait 1; back; wait 3; nonsense"), "1 quit");
}

}  // namespace
}  // namespace kelvado
