/*
 * Judges whether the game server can be reached from the state of the network interfaces, without
 * sending anything. `Current` keeps its last answer and looks again once the wall clock has moved
 * by `kCheckEveryMs`.
 */
#include "platform/socket/desktop_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>

#include "engine/core/clock.h"

namespace pellora {
namespace {

constexpr std::int64_t kCheckEveryMs = 500;

bool IsNetworkUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return true;  // Not knowing is no reason to hold the player back.
  bool up = false;
  for (const ifaddrs* entry = list; entry && !up; entry = entry->ifa_next) {
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    up = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
         !(entry->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return up;
}

}  // namespace

NetworkReachability DesktopReachability::Current() {
  const std::int64_t now = engine::WallClock().Now();
  // The wall clock can be set back. Taking the absolute difference makes a jump either way cause a
  // new check, where a plain difference would hold the old answer until the clock caught up.
  if (!checkedAt_ || std::abs(now - *checkedAt_) >= kCheckEveryMs) {
    networkUp_ = loopback_ || IsNetworkUp();
    checkedAt_ = now;
  }
  return networkUp_ ? NetworkReachability::ViaLocalNetwork : NetworkReachability::NotReachable;
}

}  // namespace pellora
