#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "platform/engine_names.h"

/// The framing of Engine.IO 4 and Socket.IO 5, for text packets in the main namespace.
namespace pellora::socket_io {

enum class Kind { Open, Close, Ping, Pong, Noop, Connect, Disconnect, Event, ConnectError };

struct Packet {
  Kind kind;
  std::string_view payload;  ///< JSON, if any. Points into the frame.
};

/// What `Open` and `Connect` carry.
struct Handshake {
  std::string sid;
  int pingInterval = 25'000;
  int pingTimeout = 20'000;

  void Members(JsonMembers& json) {
    json("sid", sid)("pingInterval", pingInterval)("pingTimeout", pingTimeout);
  }
};

/// Throws `JsonError` for a frame that is oversized or of no known kind.
Packet Decode(std::string_view frame);

/// Hands `use` the name and the argument, null when missing, in the payload of an `Event`. Throws
/// `JsonError`.
void ReadEvent(std::string_view payload,
               const std::function<void(const std::string&, const Json&)>& use);

std::string Encode(Kind kind, std::string_view payload = {});

/// The frame of the event `name`, whose one argument `fill` builds.
std::string EncodeEvent(std::string_view name, const std::function<void(Json&)>& fill);

}  // namespace pellora::socket_io
