#pragma once

#include <deque>
#include <vector>

#include "local_server/local_server.h"
#include "platform/socket/socket_link.h"

namespace pellora::local_server {

/// The line to the built-in server, which it owns. It has no thread and no port: at the start of
/// the next frame the two sides talk until neither has more to say, so a run replays exactly, and
/// the game can change nothing between a reply and the request that it sets off.
class LocalLink final : public SocketLink {
 public:
  /// The arguments are those of `LocalServer`.
  explicit LocalLink(const std::string& folder, std::string country = "");

  std::string Address() const override { return "the built-in server"; }
  void Open(const std::string& target) override;
  void Send(std::string frame) override;
  void KeepAlive(std::string, std::string, int) override {}
  void Close() override;

  /// Loses the connection and what is on its way, and refuses new ones until `Restore`.
  void Cut();
  void Restore() { cut_ = false; }

 private:
  enum class State { Closed, Open, Lost };

  void ScheduleExchange();
  void Exchange();

  std::vector<std::string> toServer_;
  std::deque<std::string> toClient_;
  LocalServer server_;
  State state_ = State::Closed;
  bool cut_ = false;
  bool scheduled_ = false;
};

}  // namespace pellora::local_server
