/*
 * Checks the finisher scripts by the sounds they play and stop and by the object they open. A
 * press of Victory or GrandVictoryController runs its course at one instant, so the traces are
 * about order; VictoryControllerOpen closes what it opened after two seconds, and its tests look
 * at object states instead.
 */
#include "support/press_cases.h"

namespace kelvado {
namespace {

constexpr const char* kGrand = "GrandVictoryController";

// Jet's loop carries the side in its name, while Vashune's and Magnum's do not.
TEST(Victory, PlaysTheTitleThenTheLeftRunThenTheRightAndStopsTheirLoops) {
  ExpectPresses("Victory", "VictoryData",
                {
                    {"", ""},
                    {"VicObj L_Vashune R_Magnum",
                     "0 VicSound; 0 L_Vashune_V; 0 stop Vashune_S; 0 R_Magnum_V; 0 stop Magnum_S"},
                    {"L_Jet R_Jet", "0 L_Jet_V; 0 stop L_Jet_S; 0 R_Jet_V; 0 stop R_Jet_S"},
                });
}

// Hyper repeats the kind on the other side in its R_ voice, after stopping its L_ voice. A kind on
// Hyper's own side gets no such answer, and neither does Special.
TEST(Victory, HyperAnswersTheOtherSlotInTheRightVoice) {
  ExpectPresses(
      "Victory", "VictoryData",
      {
          {"R_Main_Hyper L_Jet",
           "0 L_Jet_V; 0 stop L_Jet_S; 0 Hyper; 0 stop L_Jet_V; 0 R_Jet_V; 0 stop L_Jet_S"},
          {"L_Main_Hyper R_Fire",
           "0 R_Fire_V; 0 stop Fire_S; 0 Hyper; 0 stop L_Fire_V; 0 R_Fire_V; 0 stop Fire_S"},
          {"L_Main_Hyper L_Fire", "0 L_Fire_V; 0 stop Fire_S"},
          {"L_Main_Hyper R_Special", "0 R_Special_V; 0 stop Special_S"},
      });
}

// The strike switches GVicObj off. In the last case the second press, with Set_R gone, is back to
// the plain voice but has no GVicSound, because nothing switched the gate on again.
TEST(GrandVictory, BoostFacingASetSlotIsAGrandStrikeThatShutsTheGate) {
  ExpectPresses(kGrand, "GrandVictoryData",
                {
                    {"GVicObj L_Boost Set_L", "0 GVicSound; 0 L_Boost_V"},
                    {"GVicObj R_Boost Set_L", "0 GrandStrike_Sound; 0 stop R_Boost_V; 0 R_Boost_V"},
                    {"GVicObj L_Boost Set_R",
                     "0 GrandStrike_Sound; 0 stop L_Boost_V; 0 L_Boost_V; 1 L_Boost_V",
                     "wait 1; off Set_R; call Host GrandVictoryController.GrandVictoryData"},
                });
  // With L_Boost below the gate, shutting the gate turns L_Boost off as well, and its voice is not
  // played.
  const Rig underTheGate{kGrand, "GVicObj L_Boost Set_R", "", {{"L_Boost", "GVicObj"}}};
  EXPECT_EQ(underTheGate.Press("GrandVictoryData"), "0 GrandStrike_Sound; 0 stop L_Boost_V");
}

TEST(GrandVictory, HyperRowsHaveAnOrderOfTheirOwn) {
  // The plain voices go Magnum, Hammer, Beat; the Hyper rows go Beat, Hammer, Magnum.
  ExpectPresses(kGrand, "GrandVictoryData",
                {{"L_Hyper R_Hyper L_Magnum R_Hammer R_Beat",
                  "0 L_Magnum_V; 0 R_Hammer_V; 0 R_Beat_V; "
                  "0 Hyper; 0 stop L_Beat_V; 0 R_Beat_V; 0 Hyper; 0 stop L_Hammer_V; 0 R_Hammer_V; "
                  "0 Hyper; 0 stop L_Magnum_V; 0 R_Magnum_V"}});
}

TEST(Finisher, AnEmptyFieldEndsThePressWhereItIsReached) {
  EXPECT_EQ((Rig{"Victory", "L_Fire L_Spear R_Claw", "L_Spear_V"}.Press("VictoryData")),
            "0 L_Fire_V; 0 stop Fire_S; 0 " + EmptyField("Victory", "L_Spear_V"));
  // The error comes from the stop that follows Hyper. The empty Set_L and Set_R do not matter
  // here, because no Boost is on.
  EXPECT_EQ((Rig{kGrand, "L_Hyper R_Fire", "L_Fire_V Set_L Set_R"}.Press("GrandVictoryData")),
            "0 R_Fire_V; 0 Hyper; 0 " + EmptyField(kGrand, "L_Fire_V"));
  EXPECT_EQ((Rig{kGrand, "", "R_Hyper"}.Press("GrandVictoryData")),
            "0 " + EmptyField(kGrand, "R_Hyper"));
}

TEST(VictoryControllerOpen, NeedsBothDataMarkers) {
  ExpectSwitches("VictoryControllerOpen", "VictoryOpen", "VictorySystem",
                 {{"Data_L", ""}, {"Data_R", ""}, {"Data_L Data_R", "VictorySystem"}});
}

TEST(VictoryControllerOpen, ClosesTwoSecondsAfterTheEarliestPress) {
  Stage stage(Rig{"VictoryControllerOpen", "Data_L Data_R"}.Objects());
  const std::string press = "call Host VictoryControllerOpen.VictoryOpen;";
  stage.Run(press + "wait 1;" + press + "wait 1");
  EXPECT_EQ(stage.OnAmong("VictorySystem"), "VictorySystem");
  // This press opens the object again, and the first press's routine closes it in the same frame:
  // later presses do not extend the two seconds.
  stage.Run(press);  // The first press's routine runs after this frame's input.
  EXPECT_EQ(stage.OnAmong("VictorySystem"), "");
}

}  // namespace
}  // namespace kelvado
