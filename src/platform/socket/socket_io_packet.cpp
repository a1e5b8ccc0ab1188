/*
 * Translates between text frames and packets. A prefix's position in `kPrefixes` is the value of
 * its `Kind`, so `Decode` and `Encode` share one table and both orders must change together.
 * `Decode` checks the size and the width of objects before any JSON is parsed, and `ReadEvent`
 * then parses the payload of an event.
 */
#include "platform/socket/socket_io_packet.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/socket/socket_link.h"

namespace pellora::socket_io {
namespace {

/// In the order of `Kind`.
constexpr std::string_view kPrefixes[] = {"0", "1", "2", "3", "6", "40", "41", "42", "44"};

/// Objects keep their members in order, so the time to read one grows with the square of its width.
constexpr int kWidestObject = 512;

// Keeps one counter for each open object and counts the colons outside strings, one for each
// member. In {"a":{"b":1},"c":2} the inner object reaches 1 and is popped, and the outer one
// reaches 2. Arrays need no counter, as they hold no colons of their own.
bool HasTooWideObject(std::string_view text) {
  std::vector<int> widths;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char letter = text[i];
    if (letter == '"') {
      inString = !inString;
    } else if (inString) {
      // Skips the escaped character, so that an escaped quote does not end the string.
      if (letter == '\\') ++i;
    } else if (letter == '{') {
      widths.push_back(0);
    } else if (letter == '}' && !widths.empty()) {
      widths.pop_back();
    } else if (letter == ':' && !widths.empty() && ++widths.back() > kWidestObject) {
      return true;
    }
  }
  return false;
}

}  // namespace

Packet Decode(std::string_view frame) {
  if (frame.size() > SocketLink::kLargestFrame || HasTooWideObject(frame)) {
    throw JsonError("the frame is too large");
  }
  for (std::size_t kind = 0; kind < std::size(kPrefixes); ++kind) {
    // No prefix is the beginning of another, so at most one can match. A frame such as "43[]"
    // matches none and is refused below.
    if (!frame.starts_with(kPrefixes[kind])) continue;
    const std::string_view payload = frame.substr(kPrefixes[kind].size());
    if (payload.starts_with('/')) throw JsonError("the packet is for another namespace");
    return {static_cast<Kind>(kind), payload};
  }
  throw JsonError("the packet is of no known kind");
}

void ReadEvent(std::string_view payload,
               const std::function<void(const std::string&, const Json&)>& use) {
  // A number in front asks for an acknowledgement, which no message of the game has.
  payload.remove_prefix(std::min(payload.find_first_not_of("0123456789"), payload.size()));
  json::Parse(payload, [&](const Json& list) {
    if (!list.is_array() || list.empty() || !list[0].is_string()) {
      throw JsonError("the event has no name");
    }
    const Json missing;
    // `use` receives references, the second perhaps to the local `missing`, and must copy what it
    // wants to keep.
    use(list[0].get_ref<const std::string&>(), list.size() > 1 ? list[1] : missing);
  });
}

std::string Encode(Kind kind, std::string_view payload) {
  return std::string(kPrefixes[static_cast<std::size_t>(kind)]).append(payload);
}

std::string EncodeEvent(std::string_view name, const std::function<void(Json&)>& fill) {
  return Encode(Kind::Event, json::Print([&](Json& list) {
                  list.push_back(name);
                  // The argument starts as null and is sent even if `fill` leaves it alone.
                  fill(list.emplace_back());
                }));
}

}  // namespace pellora::socket_io
