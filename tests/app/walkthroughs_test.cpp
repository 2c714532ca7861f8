/*
 * Replays the step file of each listed scene on a stage and compares traces. Plain lines pile up
 * as steps; a line starting with "#> " runs the pile, checks the trace against the rest of that
 * line and empties the pile, while the stage keeps its state for the next check.
 */
#include <fstream>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "support/stage.h"

namespace kelvado {
namespace {

class Walkthrough : public testing::TestWithParam<const char*> {};

TEST_P(Walkthrough, PlaysItsCallsOnTime) {
  const std::string scene = GetParam();
  const std::string file = KELVADO_SOURCE "/tests/walkthroughs/" + scene + ".steps";
  std::ifstream lines(file);
  ASSERT_TRUE(lines) << file;

  Stage stage(KELVADO_ASSETS "/scenes", scene);
  std::string steps;
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (line.starts_with("#> ")) {
      std::string trace = stage.Run(steps);
      // How long a background load takes depends on the size of the scene.
      if (line.starts_with("#> ? "))
        trace = std::regex_replace(trace, std::regex("[0-9.]+ "), "? ");
      // The prefix is three characters long, so "#> 0 click" expects "0 click".
      EXPECT_EQ(trace, line.substr(3)) << file << ':' << number;
      steps.clear();
    } else if (!line.starts_with('#')) {
      steps.append(line).append("\n");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Walkthrough,
                         testing::Values("Main Menu", "Belt", "Laser", "Ardeline",
                                         "Second Driver"));

}  // namespace
}  // namespace kelvado
