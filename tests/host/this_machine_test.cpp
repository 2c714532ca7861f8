/*
 * Builds interface records by hand, as the system would list them, and checks how each is classed.
 * The rows vary the name, the flags and the kind of address, so the test does not depend on the
 * networks of the machine that runs it.
 */
#include "host/this_machine.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <string>

#include <gtest/gtest.h>

namespace kelvado {
namespace {

TEST(ThisMachine, OnlyAConnectedInterfaceWithARealAddressIsANetwork) {
  constexpr unsigned kConnected = IFF_UP | IFF_RUNNING;
  struct {
    std::string name;
    unsigned flags;
    const char* address;
    Reachability expected;
  } cases[]{
      {"wlan0", kConnected, "192.0.2.7", Reachability::Local},
      {"eth0", kConnected, "2001:db8::7", Reachability::Local},
      {"rmnet0", kConnected, "192.0.2.7", Reachability::Carrier},
      {"eth0", IFF_UP, "192.0.2.7", Reachability::None},
      {"eth0", kConnected, "169.254.1.1", Reachability::None},
      {"eth0", kConnected, "fe80::1", Reachability::None},
      {"lo", kConnected | IFF_LOOPBACK, "127.0.0.1", Reachability::None},
  };
  for (auto& each : cases) {
    sockaddr_in four{};
    four.sin_family = AF_INET;
    sockaddr_in6 six{};
    six.sin6_family = AF_INET6;
    // This fails for an IPv4 address, which does no harm: the choice below then takes the other
    // structure.
    inet_pton(AF_INET6, each.address, &six.sin6_addr);
    ifaddrs interface {};
    interface.ifa_name = each.name.data();
    interface.ifa_flags = each.flags;
    // inet_pton returns 1 only if the text is a valid IPv4 address, so the text itself picks the
    // family. Both structures live until the end of the round, as the record only points to them.
    interface.ifa_addr = inet_pton(AF_INET, each.address, &four.sin_addr) == 1
                             ? reinterpret_cast<sockaddr*>(&four)
                             : reinterpret_cast<sockaddr*>(&six);
    EXPECT_EQ(ReachabilityOf(&interface), each.expected) << each.name << ' ' << each.address;
  }
}

}  // namespace
}  // namespace kelvado
