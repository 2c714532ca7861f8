/*
 * Checks the Ardeline scripts: levers, four timed announcements, holders and the reset. Some
 * presses are judged by the cues they play, others by which of the watched objects are on
 * afterwards. The announcements are walks with pauses that read their markers along the way, so
 * some cases change markers after one second.
 */
#include "support/press_cases.h"

namespace kelvado {
namespace {

constexpr const char* kArdeline = "ArdelineController";

TEST(Ardeline, SetBringsOutTheLeverThatBuckleChooses) {
  ExpectPresses(kArdeline, "Set_Impact",
                {{"", "0 Set_Warning_Sound"}, {"Buckle", "0 Set_Creation_Sound"}});
  // With Buckle on, the press swaps Warning_Lever for Creation_Lever; with Buckle off, a
  // Creation_Lever that is already on stays on.
  ExpectSwitches(kArdeline, "Set_Impact", "Warning_Lever Creation_Lever",
                 {{"Creation_Lever", "Warning_Lever Creation_Lever"},
                  {"Buckle Warning_Lever", "Creation_Lever"}});
  // Buckle counts as off at first because its parent is off. The warning branch turns
  // Warning_Lever on, which brings Buckle on too, and a later check then finds it, so both
  // branches run in one press.
  const Rig underTheLever{kArdeline, "Buckle", "", {{"Buckle", "Warning_Lever"}}};
  EXPECT_EQ(underTheLever.Press("Set_Impact"), "0 Set_Warning_Sound; 0 Set_Creation_Sound");
}

TEST(Ardeline, TheBuckleAnnouncementMakesFivePasses) {
  // Most cues are 1.4 apart, but 1.1 follows Hybrid and AllMighty: 4.2 + 1.1 = 5.3 and 6.7 + 1.1 =
  // 7.8. In the last case Hammer was read at 0 and still sounds at 1.4; Sword comes on after its
  // turn, while Arms is read in time for 2.8.
  ExpectPresses(
      kArdeline, "Buckle_Impact",
      {
          {"Morvath_Sword_Buckle Ardeline_First", "0 Set_Buckle_Sound"},
          {"Morvath_Dueler_Buckle Ardeline_FirstBuckle Hybrid_Buckle Ardeline_Hybrid "
           "Ardeline_AllMighty Buckle_Creation",
           "0 Set_Buckle_Sound; 1.4 Morvath_Dueler_Sound; "
           "1.4 Warning_Loop_Shot_Sound; 2.8 Morvath_Dueler_Sound; "
           "2.8 Warning_Loop_Sound; 4.2 Hybrid_Sound; 5.3 Morvath_Dueler_Sound; "
           "5.3 Warning_Loop_Sound; 6.7 AllMighty_Sound; 7.8 Morvath_Dueler_Sound; "
           "7.8 Creation_Loop_Sound; 9.2 Morvath_Dueler_Sound"},
          {"Morvath_Hammer_Buckle Ardeline_FirstBuckle",
           "0 Set_Buckle_Sound; 1.4 Morvath_Hammer_Sound; 2.8 Morvath_Arms_Sound",
           "wait 1; off Morvath_Hammer_Buckle; on Morvath_Sword_Buckle; on Morvath_Arms_Buckle"},
      });
  const Rig noCall{kArdeline, "Morvath_Arms_Buckle Ardeline_Hybrid", "Hybrid_Sound"};
  // The loop sound has already played when the empty call is reached, and Arms is not announced.
  EXPECT_EQ(noCall.Press("Buckle_Impact"), "0 Set_Buckle_Sound; 0 Warning_Loop_Sound; 1.4 " +
                                               EmptyField(kArdeline, "Hybrid_Sound"));
}

TEST(Ardeline, TheWarningAnnouncementNeedsFight) {
  const std::string forms =
      "Morvath_Sword_Buckle Morvath_Arms_Buckle Ardeline_FirstBuckle Ardeline_First "
      "Ardeline_Hybrid Ardeline_AllMighty";
  // Cues come two seconds apart. Buckle leaves out the opening question, so Sword moves up from 4
  // to 2; Fight going off at 1 does not stop that cue, but ends the rest.
  ExpectPresses(kArdeline, "Warning_Impact",
                {
                    {forms, ""},
                    {forms + " Ardeline_Fight",
                     "2 WouldYourLikeACustonSelection_Sound; 4 Active_Morvath_Sword_Sound; "
                     "6 Active_Morvath_Arms_Sound; 8 Active_Morvath_Sword_Sound; "
                     "10 Active_Morvath_Arms_Sound; 12 Morvath_AllMighty_Sound"},
                    {forms + " Ardeline_Fight Buckle", "2 Active_Morvath_Sword_Sound",
                     "wait 1; off Ardeline_Fight"},
                });
  ExpectSwitches(kArdeline, "Warning_Impact", "Buckle_Select",
                 {{"Ardeline_FirstBuckle Ardeline_Fight", "Buckle_Select"},
                  {"Ardeline_FirstBuckle Ardeline_Fight Buckle", ""}});
}

TEST(Ardeline, TheCreationAndFinisherAnnouncements) {
  ExpectPresses(kArdeline, "Creation_Impact",
                {{"Morvath_Hammer_Buckle", ""},
                 {"Morvath_Hammer_Buckle Morvath_Breaker_Buckle Ardeline_Fight",
                  "2 Deploy_Power_Systems_Morvath_Hammer_Sound; "
                  "4 Deploy_Power_Systems_Morvath_Breaker_Sound"}});
  const std::string forms =
      "Buckle_Creation Ardeline_FirstBuckle Ardeline_First Ardeline_Hybrid Ardeline_AllMighty";
  // Five markers give five calls two seconds apart, and without Ardeline_Strike none is made.
  ExpectPresses(kArdeline, "Finisher_Impact",
                {{forms, ""},
                 {forms + " Ardeline_Strike",
                  "2 Morvath_Strike_Sound; 4 Morvath_Strike_Sound; 6 Morvath_Strike_Sound; "
                  "8 Morvath_Victory_Sound; 10 Morvath_Finisher_Sound"}});
}

TEST(ArdelineHolders, OnlyTheHolderOfTheLastBuckleInUseIsEmpty) {
  const std::string watched = "Morvath_Sword_Holder Morvath_Dueler_Holder Morvath_Breaker_Holder";
  // With no buckle in use the holders stay as they were. With Sword and Breaker, Breaker is the
  // later one: its holder goes off and the other two come on, Sword's included.
  ExpectSwitches("ArdelineHolderController", "Holder_Impact", watched,
                 {{"Morvath_Dueler_Holder", "Morvath_Dueler_Holder"},
                  {"Morvath_Sword_Buckle Morvath_Breaker_Buckle Morvath_Breaker_Holder",
                   "Morvath_Sword_Holder Morvath_Dueler_Holder"}});
  // Here one buckle is enough to bring out the three holders, and Set_Remove alone is not.
  ExpectSwitches("ArdelineHolderController", "Creat_MorvathHolder_Impact", watched,
                 {{"Set_Remove", ""}, {"Morvath_Sword_Buckle", watched}});
}

TEST(ArdelineReset, LeavesTwoObjectsOnAndStopsAtAnEmptyField) {
  const std::string watched =
      "Data_Library Ardeline_Fight Ardeline_First_Buckle Ardeline_All_Might Ardeline_Buckle "
      "Ardeline_Morvath_Dualer Ardeline_Morvath_Arms";
  ExpectSwitches("RemoveBuckleSet", "SetRemover", watched,
                 {{"", "Ardeline_First_Buckle Ardeline_Buckle"},
                  {watched, "Ardeline_First_Buckle Ardeline_Buckle"}});

  Stage stage(
      Rig{"RemoveBuckleSet", "Data_Library Ardeline_All_Might", "Ardeline_First"}.Objects());
  EXPECT_EQ(stage.Run("call Host RemoveBuckleSet.SetRemover"),
            "0 " + EmptyField("RemoveBuckleSet", "Ardeline_First"));
  // The steps before the empty field have run: Data_Library is off and Ardeline_First_Buckle on.
  // Ardeline_All_Might is still on and Ardeline_Buckle still off because their steps come later.
  EXPECT_EQ(stage.OnAmong(watched), "Ardeline_First_Buckle Ardeline_All_Might");
}

}  // namespace
}  // namespace kelvado
