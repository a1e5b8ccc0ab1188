#pragma once

#include <cstdint>
#include <optional>

#include "platform/socket/reachability.h"
#include "platform/socket/server_address.h"

namespace pellora {

/// A server is within reach when it is on this machine or a network interface is up.
class DesktopReachability final : public Reachability {
 public:
  explicit DesktopReachability(const ServerAddress& server) : loopback_(server.IsLoopback()) {}

  NetworkReachability Current() override;

 private:
  bool loopback_;
  bool networkUp_ = false;
  std::optional<std::int64_t> checkedAt_;
};

/// Stays as it is set, for a server that needs no network.
class FixedReachability final : public Reachability {
 public:
  NetworkReachability Current() override { return state; }

  NetworkReachability state = NetworkReachability::ViaLocalNetwork;
};

}  // namespace pellora
