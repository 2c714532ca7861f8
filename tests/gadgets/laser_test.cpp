/*
 * Checks three controllers of laser sounds, lights and buttons, one handler at a time, with rows
 * of starting objects and expected results. Times in a trace are seconds after the press, and an
 * empty trace means that the handler did nothing that can be heard or seen. Many rows differ from
 * their neighbour by one object, which shows the condition that decides the outcome.
 */
#include "support/press_cases.h"

namespace kelvado {
namespace {

constexpr const char* kLaser = "LaserTornquilController";
constexpr const char* kOnBelt = "LaserTornquilOnKelvadoController";

TEST(Laser, OnlyANormalCardStartsTheLoopAndLightsLeds) {
  ExpectPresses(kLaser, "Set_Impact",
                {{"Premium_Damsort_Card Lorrib_Card Set",
                  "0 Lorrib_Set; 0 Loop_Set; 0 Premium_Damsort_Set"}});
  // A premium card brings up the button but lights no LED, while a normal one also lights its own
  // LED and the support LED.
  ExpectSwitches(kLaser, "Set_Impact", "LaserOn_button Parvel_LED Quillith_LED Support_LED",
                 {{"", ""},
                  {"Quillith_Card", "LaserOn_button Quillith_LED Support_LED"},
                  {"Premium_Quillith_Card", "LaserOn_button"}});
}

TEST(Laser, SwitchingOnLoadsTheCardAndPicksItsFinishMode) {
  ExpectPresses(kLaser, "LaserOn_Impact",
                {{"Parvel_Card", "0 Parvel_Loading; 0 stop Loop_Set"},
                 {"Premium_Damsort_Card", "0 stop Premium_Damsort_Set; 0 Premium_Damsort_Loading"},
                 {"Parvel_Card Premium_Damsort_Card Set", ""}});
  const std::string primary = "Primary_Finish_Mode_Sound_Header";
  const std::string premium = "Premium_Finish_Mode_Sound_Header";
  // Each row ends with just one header on. With a normal and a premium card together, the premium
  // header wins.
  ExpectSwitches(
      kLaser, "LaserOn_Impact", primary + " " + premium,
      {{"Damsort_Card " + premium, primary}, {"Damsort_Card Premium_Quillith_Card", premium}});
  // The field Set is left empty here. Without a card the handler ends before it reads the field,
  // so the error shows up only in the second case.
  EXPECT_EQ((Rig{kLaser, "", "Set"}.Press("LaserOn_Impact")), "");
  EXPECT_EQ((Rig{kLaser, "Parvel_Card", "Set"}.Press("LaserOn_Impact")),
            "0 " + EmptyField(kLaser, "Set"));
}

TEST(SetController, SwapsTheLoopsWhileNeitherOfThePairIsSet) {
  const std::string swap = "0 stop Kelvado_Driver_Loop; 0.01 Laser_RarudAD2_Set_Loop";
  const std::string both = "L_Laser_Buckle R_Laser_Buckle L_RarudAD2_Buckle R_RarudAD2_Buckle";
  // A pair is one side's laser with the other side's RarudAD2, so two left buckles make none. In
  // the first row only the other pair is set, which does not hold back the swap. With both pairs
  // unset the swaps run one after the other, the second from 0.01 to 0.02. The last row sets the
  // second pair after the first swap has begun, and the second swap no longer happens.
  ExpectPresses("SetController", "Set_Impact",
                {
                    {"L_Laser_Buckle R_RarudAD2_Buckle R_Laser_Set L_RarudAD2_Set", swap},
                    {"R_Laser_Buckle L_RarudAD2_Buckle", swap},
                    {"L_Laser_Buckle L_RarudAD2_Buckle", ""},
                    {both + " L_Laser_Set L_RarudAD2_Set", ""},
                    {both, swap + "; 0.01 stop Kelvado_Driver_Loop; 0.02 Laser_RarudAD2_Set_Loop"},
                    {both, swap, "wait 0; on R_Laser_Set"},
                });
}

TEST(LaserOnTheBelt, SwapsSoundsAndButtonsUntilSet) {
  ExpectPresses(kOnBelt, "Laser_Set",
                {{"", ""},
                 {"RarudAD2_Buckle", "0 stop Laser_First_Set; 0 Laser_After_Set"},
                 {"RarudAD2_Buckle RarudAD2_Set", ""}});
  // Unlike the handler above, this one needs no buckle: it swaps the sounds even with nothing on,
  // unless RarudAD2 is set.
  ExpectPresses(kOnBelt, "Laser_Trigger",
                {{"", "0 stop Laser_Trigger_Set; 0 Laser_TriggerWith_Set"}, {"RarudAD2_Set", ""}});
  const std::string grand = "RarudAD2_GrandVictory_Button";
  const std::string others = "RarudAD2_Hiden_Button Laser_Finisher_Button";
  ExpectSwitches(kOnBelt, "Boost_Time_With_Laser", grand + " " + others,
                 {{grand, grand},
                  {grand + " Laser_Buckle", others},
                  {grand + " Laser_Buckle Laser_Set_On_Belt", grand}});
}

}  // namespace
}  // namespace kelvado
