/*
 * Tells from the system's list of network interfaces whether a local network, only a modem or
 * nothing is connected. ReachabilityOf judges a given list; NetworkReachability fetches one and
 * keeps the answer for half a second.
 */
#include "host/this_machine.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace kelvado {
namespace {

/// An interface gives itself a link-local address even when it leads nowhere.
bool IsRoutable(const sockaddr* address) {
  // An interface may be listed without an address, or with one of another family; neither counts.
  if (address && address->sa_family == AF_INET) {
    constexpr in_addr_t kLinkLocal = 0xA9FE;  // 169.254
    return ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr) >> 16 !=
           kLinkLocal;
  }
  return address && address->sa_family == AF_INET6 &&
         !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
}

bool IsModem(std::string_view name) {
  return std::ranges::any_of(std::array{"ww", "rmnet", "ccmni", "ppp"},
                             [name](const char* prefix) { return name.starts_with(prefix); });
}

}  // namespace

Reachability ReachabilityOf(const ifaddrs* interfaces) {
  Reachability best = Reachability::None;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    constexpr unsigned kConnected = IFF_UP | IFF_RUNNING;
    // One comparison demands that both connected flags are set and the loopback flag is not.
    if ((each->ifa_flags & (kConnected | IFF_LOOPBACK)) != kConnected) continue;
    if (!IsRoutable(each->ifa_addr)) continue;
    // Nothing beats a local network, so the search ends here, whereas after a modem it goes on.
    if (!IsModem(each->ifa_name)) return Reachability::Local;
    best = Reachability::Carrier;
  }
  return best;
}

Reachability ThisMachine::NetworkReachability() {
  const auto now = std::chrono::steady_clock::now();
  ifaddrs* interfaces = nullptr;
  // If listing fails, the last answer stands and the next call tries again.
  if (now >= staleAt_ && getifaddrs(&interfaces) == 0) {
    reachability_ = ReachabilityOf(interfaces);
    freeifaddrs(interfaces);
    staleAt_ = now + std::chrono::milliseconds(500);
  }
  return reachability_;
}

}  // namespace kelvado
