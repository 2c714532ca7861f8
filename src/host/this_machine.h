#pragma once

#include <chrono>

#include "engine/devices.h"

struct ifaddrs;

namespace kelvado {

/// The best network that a list of interfaces offers.
Reachability ReachabilityOf(const ifaddrs* interfaces);

class ThisMachine final : public Machine {
 public:
  /// Cheap enough for every frame: the interfaces are listed twice a second at most.
  Reachability NetworkReachability() override;
  WallTime WallClock() override { return std::chrono::system_clock::now(); }

 private:
  Reachability reachability_ = Reachability::None;
  std::chrono::steady_clock::time_point staleAt_;
};

}  // namespace kelvado
