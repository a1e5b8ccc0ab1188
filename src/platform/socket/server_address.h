#pragma once

#include <string>
#include <string_view>

namespace pellora {

/// Where a game server listens.
struct ServerAddress {
  static constexpr int kDefaultPort = 6669;

  bool secure = false;
  std::string host;  ///< A name or a numeric address, without brackets.
  int port = kDefaultPort;

  /// Reads `ws://host[:port]` or `wss://host[:port]`. Throws `std::runtime_error` with a line for
  /// the user.
  static ServerAddress Parse(std::string_view url);

  /// "host:port".
  std::string Authority() const;
  std::string ToString() const { return (secure ? "wss://" : "ws://") + Authority(); }

  /// Whether the server is on this machine, and so needs no network.
  bool IsLoopback() const;
};

}  // namespace pellora
