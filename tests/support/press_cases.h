#pragma once

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "support/stage.h"

namespace kelvado {

/// One press of a handler in a Rig.
struct PressCase {
  /// The markers that are on.
  std::string on;
  /// What is heard, in the form of Stage::Run.
  std::string trace;
  /// Steps that follow the press.
  std::string meanwhile{};
};

inline void ExpectPresses(const std::string& className, const std::string& handler,
                          std::initializer_list<PressCase> cases) {
  for (const PressCase& each : cases) {
    EXPECT_EQ((Rig{className, each.on}.Press(handler, each.meanwhile)), each.trace)
        << handler << " with [" << each.on << "] on, then [" << each.meanwhile << "]";
  }
}

/// One press of a handler that switches objects.
struct SwitchCase {
  std::string on;
  /// Those of the watched objects that are on afterwards.
  std::string after;
};

inline void ExpectSwitches(const std::string& className, const std::string& handler,
                           const std::string& watched, std::initializer_list<SwitchCase> cases) {
  const std::string step = "call Host " + className + "." + handler;
  for (const SwitchCase& each : cases) {
    Stage stage(Rig{className, each.on}.Objects());
    stage.Run(step);
    EXPECT_EQ(stage.OnAmong(watched), each.after) << handler << " with [" << each.on << "] on";
  }
}

}  // namespace kelvado
