/*
 * Keeps each reported error as its own string, in order, for tests to inspect.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/devices.h"

namespace kelvado {

struct ErrorList final : Journal {
  void Error(std::string_view message) override { messages.emplace_back(message); }

  std::vector<std::string> messages;
};

}  // namespace kelvado
