/*
 * Checks the one-sided announcement, where the belt calls kinds one after another instead of in
 * pairs. The walk follows the roster, not the order in which a case names its markers, and an
 * empty field cuts it off where it is read.
 */
#include "support/press_cases.h"

namespace kelvado {
namespace {

constexpr const char* kBelt = "DriverSoundController";
constexpr const char* kHandler = "KelvadoSoundController";

TEST(OneSideAnnouncement, CallsEachSlotInRosterOrderAfterItsLeadIn) {
  // Spear against itself adds up as 0.9 lead-in, 5 until Ready_Fight, 0.9 again to 6.8, then 3.8
  // for the right slot to 10.6. In the last case Boost's marker was read before its lead-in, so
  // switching it off at 0.5 comes too late.
  ExpectPresses(
      kBelt, kHandler,
      {
          {"L_Laser R_Super_Buckle R_Beat_Fever", ""},
          {"L_Magnum R_Magnum", "1 Magnum_On; 2 Magnum_On"},
          {"L_Magnum R_Bazooka", "1 Magnum_On; 3.3 Bazooka_On; 8.3 Ready_Fight"},
          {"L_Fantasy R_Wrendal L_Jet", "1 Jet_On; 1.01 Wrendal_On; 1.02 Fantasy_On"},
          {"L_Spear R_Spear", "0.9 Spear_On; 5.9 Ready_Fight; 6.8 Spear_On; 10.6 Ready_Fight"},
          {"L_Ombrisk", "0.01 Ombrisk_On; 5.61 Ready_Fight"},
          {"R_Ostrave", "0.01 Ostrave_On"},
          {"R_RarudAD_IX L_RarudAD_III", "0.3 RarudAD_IX_On"},
          {"R_Boost L_Fire", "1 Boost_On; 1.01 Claw_On",
           "wait 0.5; off R_Boost; off L_Fire; on L_Magnum; on L_Claw"},
      });
}

TEST(OneSideAnnouncement, TwoFullSlotsSwitchTheGroupOffAndOnlyARightZombieBringsItBack) {
  ExpectSwitches(kBelt, kHandler, "One_Side_On_Library",
                 {
                     {"One_Side_On_Library L_Buckle", "One_Side_On_Library"},
                     {"One_Side_On_Library R_Buckle", "One_Side_On_Library"},
                     {"One_Side_On_Library L_Buckle R_Buckle L_Zombie", ""},
                     {"L_Buckle R_Buckle R_Zombie", "One_Side_On_Library"},
                     {"L_Buckle R_Buckle R_Zombie L_Magnum", ""},  // Not before Magnum's lead-in.
                 });
}

TEST(OneSideAnnouncement, AnEmptyFieldEndsItWhereItIsReached) {
  const auto press = [](const char* on, const char* empty) {
    return Rig{kBelt, on, empty}.Press(kHandler);
  };
  EXPECT_EQ(press("L_Magnum", "L_Buckle"), "0 " + EmptyField(kBelt, "L_Buckle"));
  // R_Buckle is empty but goes unread while L_Buckle is off.
  EXPECT_EQ(press("L_Magnum", "R_Buckle One_Side_On_Library Ready_Fight"), "1 Magnum_On");
  EXPECT_EQ(press("R_Zombie", "One_Side_On_Library"),
            "0 " + EmptyField(kBelt, "One_Side_On_Library"));
  // Fire's own Ready_Fight is due at 1.7 + 2.7 = 4.4, and its error keeps Spear from being called.
  EXPECT_EQ(press("R_Fire L_Spear", "Ready_Fight"),
            "1.7 Fire_On; 4.4 " + EmptyField(kBelt, "Ready_Fight"));
}

}  // namespace
}  // namespace kelvado
