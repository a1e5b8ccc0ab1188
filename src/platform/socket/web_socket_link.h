#pragma once

#include <future>
#include <memory>
#include <vector>

#include "platform/socket/server_address.h"
#include "platform/socket/socket_link.h"

namespace pellora {

/// A WebSocket to a server on the network, each connection on a thread of its own. Over TLS the
/// server must show a certificate for its host name that the system trusts.
class WebSocketLink final : public SocketLink {
 public:
  explicit WebSocketLink(ServerAddress server) : server_(std::move(server)) {}

  /// Allows a moment for the last frames to go out.
  ~WebSocketLink() override;

  std::string Address() const override { return server_.ToString(); }
  void Open(const std::string& target) override;
  void Send(std::string frame) override;
  void KeepAlive(std::string ping, std::string pong, int silenceMs) override;
  void Close() override;

 private:
  class Connection;
  template <class Stream>
  class ConnectionOver;

  ServerAddress server_;

  /// Owned by its thread, so that taking it down never holds up a frame.
  std::weak_ptr<Connection> connection_;

  /// Ends with the connection, and with it whatever that has posted to the main thread.
  std::unique_ptr<Tracked> listening_;

  /// One for each thread that may still be running.
  std::vector<std::future<void>> threadEnds_;
};

}  // namespace pellora
