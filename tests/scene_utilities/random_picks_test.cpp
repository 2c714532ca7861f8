/*
 * Presses two random pickers many times, gathers the outcomes in sets and compares these with
 * everything that may come up. Lists and fields with gaps then show how far a press gets before
 * its error. What is on is judged by own flags, so B counts although its parent is off.
 */
#include <set>
#include <string>

#include "support/press_cases.h"

namespace kelvado {
namespace {

std::string ListOf(const std::string& entries) {
  return R"({"name": "Host", "scripts": {"RandomList": {"ListRandom": )" + entries + R"(}}},
            {"name": "A"}, {"active": false, "children": [{"name": "B"}]}, {"name": "C"})";
}

TEST(RandomList, LeavesExactlyOneOnAndCanPickEach) {
  Stage stage(ListOf(R"(["A", "B", "C"])"));
  std::set<std::string> picks;
  for (int press = 0; press < 50; ++press) {
    stage.Run("call Host RandomList.RandomImpact");
    picks.insert(stage.OnAmong("A B C"));
  }
  // A press that left two on, or none, would add "A B" or an empty string to the set and fail the
  // comparison.
  EXPECT_EQ(picks, (std::set<std::string>{"A", "B", "C"}));
}

TEST(RandomList, ABadListIsAnErrorAndPicksNothing) {
  Stage none(ListOf("[]"));
  EXPECT_EQ(none.Run("call Host RandomList.RandomImpact"),
            "0 error RandomList on Host: no entry 0 in ListRandom");
  Stage gap(ListOf(R"(["A", null, "C"])"));
  EXPECT_EQ(gap.Run("call Host RandomList.RandomImpact"),
            "0 " + EmptyField("RandomList", "ListRandom"));
  // A was switched off before the gap was reached; C comes after it and stayed on.
  EXPECT_EQ(gap.OnAmong("A C"), "C");
}

TEST(RandomSlot, PicksThreeSecondsLaterAndAQuickSecondPressAddsItsOwn) {
  const std::string six = "object1 object2 object3 object4 object5 object6";
  const std::string press = "call Host RandomSlot.SlotRandom;";
  Stage stage(Rig{"RandomSlot", six}.Objects());
  std::set<std::string> firstPicks;
  std::set<std::size_t> finalCounts;
  for (int round = 0; round < 60; ++round) {
    stage.Run(press + "wait 1");
    stage.Run(press + "wait 2");
    // The first press is due in the very next frame, which "wait 0" runs; the second is due a
    // second after that.
    EXPECT_EQ(stage.OnAmong(six), "");
    stage.Run("wait 0");
    firstPicks.insert(stage.OnAmong(six));
    stage.Run("wait 1");
    finalCounts.insert(Words(stage.OnAmong(six)).size());
  }
  EXPECT_EQ(std::vector(firstPicks.begin(), firstPicks.end()), Words(six));
  // Both picks can fall on the same object, which leaves one on.
  EXPECT_EQ(finalCounts, (std::set<std::size_t>{1, 2}));

  Stage gap(Rig{"RandomSlot", six, "object5"}.Objects());
  EXPECT_EQ(gap.Run(press + "wait 5"), "0 " + EmptyField("RandomSlot", "object5"));
  // The press switched off the first four and ended at the empty field, so object6 was not reached
  // and no pick followed.
  EXPECT_EQ(gap.OnAmong(six), "object5 object6");
}

}  // namespace
}  // namespace kelvado
