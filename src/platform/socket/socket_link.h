#pragma once

#include <cstddef>
#include <string>

#include "engine/core/event.h"
#include "platform/engine_names.h"

namespace pellora {

/// A line to the game server that carries text frames, one connection at a time. No call blocks,
/// and the events are raised on the main thread, never from within a call.
class SocketLink : public Tracked {
 public:
  /// The largest frame that is of any use to the game.
  static constexpr std::size_t kLargestFrame = 1 << 20;

  /// Where the server is, for logs.
  virtual std::string Address() const = 0;

  /// Starts a connection to `target`, a path with its query, in place of any earlier one.
  virtual void Open(const std::string& target) = 0;

  /// Does nothing without a connection.
  virtual void Send(std::string frame) = 0;

  /// From now on this connection answers `ping` with `pong` by itself, even while no frames are
  /// being run, and counts as lost after `silenceMs` of real time without a word.
  virtual void KeepAlive(std::string ping, std::string pong, int silenceMs) = 0;

  /// Ends the connection, of which nothing more is heard.
  virtual void Close() = 0;

  Event<const std::string&> OnFrame;

  /// The connection failed or was lost; carries the reason.
  Event<const std::string&> OnClosed;
};

}  // namespace pellora
