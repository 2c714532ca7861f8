/*
 * Checks which cues the belt's two-sided announcement plays, in what order and when. A case turns
 * markers on, presses the handler and compares the whole trace; a third string gives steps to run
 * after the press. The walk goes through pairs of a left and a right marker in a fixed order and
 * waits between cues, so a marker changed meanwhile affects the pairs still ahead.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "scene/roster.h"
#include "support/press_cases.h"

namespace kelvado {
namespace {

constexpr const char* kBelt = "DriverSoundController";

void ExpectDual(std::initializer_list<PressCase> cases) {
  ExpectPresses(kBelt, "Dual_On_Impact", cases);
}

// After a lead-in of 2.3 seconds, the wait for the right cue depends on the left one: 8 after
// Boost (10.3 - 2.3), 5 after Bazooka, 0.01 after Jet.
TEST(DualAnnouncement, PlainPairs) {
  ExpectDual({
      {"", ""},
      {"L_Boost L_Wrendal R_Wrendal R_RarudAD_IX R_Golden_Fever", ""},
      {"L_Boost R_Hammer", "0 Dual_On; 2.3 L_Boost_On; 10.3 R_Hammer_On"},
      {"L_Bazooka R_Hammer", "0 Dual_On; 2.3 L_Bazooka_On; 7.3 R_Hammer_On"},
      {"L_Magnum R_Zombie", "0 Dual_On; 2.3 L_Magnum_On; 8.8 R_Zombie_On"},
      {"L_Fire R_Ostrave", "0 Dual_On; 2.3 L_Fire_On; 5 R_Ostrave_On"},
      {"L_Jet R_Spear", "0 Dual_On; 2.3 L_Jet_On; 2.31 R_Spear_On; 6.11 Dual_Ready_Fight"},
      {"L_Ombrisk R_Ombrisk",
       "0 Dual_On; 2.3 L_Ombrisk_On; 9.6 R_Ombrisk_On; 15.2 Dual_Ready_Fight"},
  });
}

// Borrowing Boost's cue also borrows its length, so in the third case the right cue comes at 2.3 +
// 8 = 10.3.
TEST(DualAnnouncement, TheRarudKindsAreCalledAsBoostUnlessTheyFaceThemselves) {
  ExpectDual({
      {"L_RarudAD2 R_RarudAD2", "0 Dual_On; 2.3 L_RarudAD2_On; 10.6 R_RarudAD2_On"},
      {"L_RarudAD_III R_RarudAD_III", "0 Dual_On; 2.3 L_RarudAD_III_On; 7.8 R_RarudAD_III_On"},
      {"L_RarudAD_III R_RarudAD2", "0 Dual_On; 2.3 L_Boost_On; 10.3 R_Boost_On"},
      {"L_Jet R_RarudAD2", "0 Dual_On; 2.3 L_Jet_On; 2.31 R_Boost_On"},
  });
}

TEST(DualAnnouncement, CombosAndJetOnTheRight) {
  ExpectDual({
      {"L_Boost R_Magnum", "0 Dual_On; 2.3 BoostAndMagnum_On"},
      {"L_RarudAD2 R_Beat", "0 Dual_On; 2.3 BeatAndBoost_On"},
      {"L_Fantasy R_RarudAD_III", "0 Dual_On; 2.3 FantasyAndBoost_On"},
      {"L_RarudAD_III R_Magnum", "0 Dual_On; 2.3 L_Boost_On; 10.3 R_Magnum_On"},
      {"L_Bazooka R_Jet", "0 Dual_On; 2.3 L_Jet_On; 3.1 R_Bazooka_On"},
      {"L_Jet R_Jet", "0 Dual_On; 2.3 L_Jet_On; 3.1 R_Jet_On"},
      {"L_RarudAD_III R_Jet", "0 Dual_On; 2.3 L_Jet_On; 3.1 R_Boost_On"},
      {"L_RarudAD2 R_Jet", "0 Dual_On; 2.3 L_Jet_On; 3.1 R_RarudAD2_On"},
  });
}

// The last case has three stretches: Jet with Ninja until 2.31, the laser pair with its one-second
// pause until 3.31, then RarudAD2 with Ninja after another lead-in, 3.31 + 2.3 = 5.61.
TEST(DualAnnouncement, LaserAndSuperBuckle) {
  ExpectDual({
      {"L_Laser R_RarudAD2", "0 stop LaserRarudAD_Loop_Sound; 1 LaserAndBoost_On"},
      {"L_Laser R_Boost R_Laser R_Super_Buckle", ""},
      {"L_Bazooka R_Super_Buckle", ""},
      {"L_Magnum R_Super_Buckle L_Shied L_Water L_Boost", "0 Boost; 0 Magnum; 0 Water; 0 Shied"},
      // The laser steps lie between Jet's group and RarudAD2's; the super buckle's come last.
      {"L_Jet L_RarudAD2 L_Super_Buckle R_Laser R_Ninja",
       "0 Dual_On; 2.3 L_Jet_On; 2.31 R_Ninja_On; 2.31 stop LaserRarudAD_Loop_Sound; "
       "3.31 LaserAndBoost_On; 3.31 Dual_On; 5.61 NinjaAndBoost_On; 5.61 Ninja"},
  });
}

// A pair that has started finishes even when its marker goes off, but the next pair is looked up
// afresh. Two presses run two independent walks, here one second apart.
TEST(DualAnnouncement, EachStepReadsItsMarkersWhenReached) {
  const std::string combo = "0 Dual_On; 2.3 BoostAndMagnum_On";
  ExpectDual({
      {"L_Boost R_Magnum R_Beat", combo, "wait 1; off L_Boost"},
      {"L_Boost R_Magnum", combo + "; 2.3 Dual_On; 4.6 BeatAndBoost_On", "wait 1; on R_Beat"},
      {"L_Magnum R_Boost", combo, "wait 1; on L_Boost"},
      {"L_Boost R_Magnum", "0 Dual_On; 1 Dual_On; 2.3 BoostAndMagnum_On; 3.3 BoostAndMagnum_On",
       "wait 1; call Host DriverSoundController.Dual_On_Impact"},
  });
}

TEST(DualAnnouncement, WithEveryMarkerOnItWalksEveryStep) {
  std::string markers = "L_Super_Buckle R_Super_Buckle";
  for (const Kind kind : Through(Kind::Magnum, Kind::Beat_Fever)) {
    markers.append(" L_").append(NameOf(kind)).append(" R_").append(NameOf(kind));
  }
  // The lead-ins alone take 3600 x 2.3 = 8280 seconds, hence the long wait.
  const std::string trace = Rig{kBelt, markers}.Press("Dual_On_Impact", "wait 50000");
  // The added semicolon makes the last entry end like the rest, so that one exact word counts a
  // cue.
  const std::vector<std::string> words = Words(trace + ";");
  EXPECT_EQ(std::ranges::count(words, "Dual_On;"), 3600);
  EXPECT_EQ(std::ranges::count(words, "Dual_Ready_Fight;"), 60 * 41);
  EXPECT_EQ(std::ranges::count(words, "ZombieAndBoost_On;"), 5);
  // A Jet on either side leads with L_Jet_On, and the pair of two Jets counts once, hence 59 and
  // not 60 for the right.
  EXPECT_EQ(std::ranges::count(words, "L_Jet_On;"), 60 + 59);
  EXPECT_EQ(std::ranges::count(words, "LaserAndBoost_On;"), 2);
  EXPECT_EQ(std::ranges::count(words, "Fantasy;"), 2);
}

TEST(DualAnnouncement, AnEmptyFieldEndsItWhereItIsReached) {
  const auto press = [](const char* on, const char* empty) {
    return Rig{kBelt, on, empty}.Press("Dual_On_Impact");
  };
  EXPECT_EQ(press("L_Fire R_Claw R_Beat", "R_Claw_On"),
            "0 Dual_On; 2.3 L_Fire_On; 5 " + EmptyField(kBelt, "R_Claw_On"));
  EXPECT_EQ(press("L_Boost R_Magnum L_Fire", "L_Claw"),
            "0 Dual_On; 2.3 BoostAndMagnum_On; 2.3 " + EmptyField(kBelt, "L_Claw"));
  // A second marker is read only behind a first that is on, and these are nobody's first.
  EXPECT_EQ(press("", "R_Fire R_RarudAD2 L_Super_Buckle Dual_On L_Wrendal L_Buckle"), "");
  // This field is read even with the markers off, so it comes first in some pair.
  EXPECT_EQ(press("", "R_Claw"), "0 " + EmptyField(kBelt, "R_Claw"));
}

}  // namespace
}  // namespace kelvado
