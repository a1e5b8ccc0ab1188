/*
 * Turns a server's URL into a `ServerAddress` and back into its "host:port" form. `Parse` works
 * from the front: each helper shortens the same view, so what is left at the end must be an
 * accepted path or nothing.
 */
#include "platform/socket/server_address.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace pellora {
namespace {

constexpr int kHighestPort = 65535;

bool Consume(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

/// Takes the letters, digits and `marks` at the front of `text`.
std::string TakeHost(std::string_view& text, std::string_view marks) {
  const auto end = std::find_if_not(text.begin(), text.end(), [marks](char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || marks.find(letter) != marks.npos;
  });
  std::string host(text.begin(), end);
  text.remove_prefix(host.size());
  return host;
}

}  // namespace

ServerAddress ServerAddress::Parse(std::string_view url) {
  const auto expect = [url](bool holds) {
    if (holds) return;
    throw std::runtime_error(
        fmt::format("the server \"{}\" is not ws://host[:port] or wss://host[:port]", url));
  };
  ServerAddress address;
  std::string_view rest = url;
  address.secure = Consume(rest, "wss://");
  expect(address.secure || Consume(rest, "ws://"));
  if (Consume(rest, "[")) {
    address.host = TakeHost(rest, ":.");
    expect(Consume(rest, "]"));
  } else {
    address.host = TakeHost(rest, "-._");
  }
  expect(!address.host.empty());
  if (Consume(rest, ":")) {
    const auto [stop, failure] =
        std::from_chars(rest.data(), rest.data() + rest.size(), address.port);
    // A number too large for an `int` sets `failure`, and a minus sign is parsed, hence the lower
    // bound. In ":80x" the number stops at "x", which the last check then rejects.
    expect(failure == std::errc() && address.port > 0 && address.port <= kHighestPort);
    rest.remove_prefix(static_cast<std::size_t>(stop - rest.data()));
  }
  expect(rest.empty() || rest == "/" || rest == "/socket.io/");
  return address;
}

std::string ServerAddress::Authority() const {
  // `Parse` lets a colon into a host only within brackets, so they are put back here: "::1"
  // becomes "[::1]:6669".
  const bool bracketed = host.find(':') != std::string::npos;
  return (bracketed ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

bool ServerAddress::IsLoopback() const {
  return host == "localhost" || host == "::1" || host.starts_with("127.");
}

}  // namespace pellora
