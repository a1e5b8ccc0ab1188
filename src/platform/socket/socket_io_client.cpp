/*
 * Holds a Socket.IO session over a `SocketLink`. `Open` dials, the server's open packet moves the
 * state from `Opening` to `Joining`, and its connect packet moves it to `Connected`. A loss in any
 * state but `Closed` leads through `Lose` to `Waiting`, from which `Update` dials again. Frames
 * enter through `Receive`, which turns the errors that `Act` throws into dropped frames.
 */
#include "platform/socket/socket_io_client.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "platform/socket/socket_io_packet.h"
#include "platform/web/url.h"

namespace pellora {
namespace {

using socket_io::Encode;
using socket_io::Handshake;
using socket_io::Kind;

constexpr const char* kPath = "/socket.io/?EIO=4&transport=websocket";
constexpr float kFirstRetrySeconds = 1;
constexpr float kLongestRetrySeconds = 16;
constexpr float kRetryJitter = 0.25f;
constexpr float kJoinSeconds = 20;
constexpr int kLongestPingMs = 3'600'000;

// The server may stay quiet for one ping interval plus the timeout: 25000 and 20000 allow 45000
// ms. Bounding each part also keeps the sum from overflowing.
int SilenceLimit(const Handshake& handshake) {
  for (const int ms : {handshake.pingInterval, handshake.pingTimeout}) {
    if (ms <= 0 || ms > kLongestPingMs) throw JsonError("a ping time is out of range");
  }
  return handshake.pingInterval + handshake.pingTimeout;
}

}  // namespace

SocketIoClient::SocketIoClient(SocketLink& link) : link_(link), jitter_(NextSeed()) {
  link.OnFrame.Subscribe(*this, [this](const std::string& frame) { Receive(frame); });
  link.OnClosed.Subscribe(*this, [this](const std::string& reason) { Lose(reason); });
}

SocketIoClient::~SocketIoClient() { Close(); }

void SocketIoClient::Open() {
  if (state_ == State::Closed) Dial();
}

void SocketIoClient::Close() {
  if (link_ && state_ != State::Closed) {
    if (IsConnected()) link_->Send(Encode(Kind::Disconnect));
    link_->Close();
  }
  state_ = State::Closed;
  failures_ = 0;
}

void SocketIoClient::Update(float seconds) {
  // `Opening` has no countdown here, as the link gives up by itself on a server that does not
  // greet.
  if (state_ != State::Waiting && state_ != State::Joining) return;
  secondsLeft_ -= seconds;
  if (secondsLeft_ > 0) return;
  if (state_ == State::Waiting) {
    Dial();
  } else {
    Lose("the server did not let the client in");
  }
}

void SocketIoClient::Emit(std::string_view name, const std::function<void(Json&)>& fill) {
  if (link_ && IsConnected()) link_->Send(socket_io::EncodeEvent(name, fill));
}

void SocketIoClient::Dial() {
  std::string target = kPath;
  for (const auto& [key, value] : headers) target += "&" + EscapeUrl(key) + "=" + EscapeUrl(value);
  state_ = State::Opening;
  link_->Open(target);
}

void SocketIoClient::Receive(const std::string& frame) {
  try {
    Act(frame);
  } catch (const JsonError& error) {
    log::Warning("Dropped a frame from the game server: {}", error.what());
    // Other bad frames are merely dropped, but without a greeting the session cannot go on. In
    // `Joining`, the countdown in `Update` ends the attempt instead.
    if (state_ == State::Opening) Lose("the server's greeting was not understood");
  }
}

void SocketIoClient::Act(const std::string& frame) {
  const socket_io::Packet packet = socket_io::Decode(frame);
  const auto expect = [this](State state) {
    if (state_ != state) throw JsonError("the packet is out of turn");
  };
  switch (packet.kind) {
    case Kind::Open:
      expect(State::Opening);
      // The handshake is parsed before anything is sent or changed, so a bad one leaves the state
      // at `Opening`, where `Receive` gives up the attempt.
      link_->KeepAlive(Encode(Kind::Ping), Encode(Kind::Pong),
                       SilenceLimit(FromJsonText<Handshake>(packet.payload)));
      link_->Send(Encode(Kind::Connect));
      state_ = State::Joining;
      secondsLeft_ = kJoinSeconds;
      return;
    case Kind::Connect:
      expect(State::Joining);
      id_ = FromJsonText<Handshake>(packet.payload).sid;
      state_ = State::Connected;
      failures_ = 0;
      return OnConnect.Raise();
    case Kind::Event:
      expect(State::Connected);
      return socket_io::ReadEvent(
          packet.payload,
          [this](const std::string& name, const Json& argument) { OnEvent.Raise(name, argument); });
    // The link answers only frames equal to the bare ping; one with a payload still arrives here.
    case Kind::Ping:
      return link_->Send(Encode(Kind::Pong));
    case Kind::Close:
    case Kind::Disconnect:
      if (!packet.payload.empty()) throw JsonError("the packet is malformed");
      return Lose("the server ended the connection");
    case Kind::ConnectError:
      expect(State::Joining);
      return Lose("the server refused the client");
    case Kind::Pong:
    case Kind::Noop:
      return;
  }
}

// The retry is set up before the event is raised, so a handler that calls `Close` has the last
// word.
void SocketIoClient::Lose(const std::string& reason) {
  if (state_ == State::Closed) return;
  const bool wasConnected = IsConnected();
  // `failures_` returns to 0 on connecting, so a run of failed attempts is logged once.
  if (failures_ == 0) log::Warning("No connection to {}: {}", link_->Address(), reason);
  link_->Close();
  state_ = State::Waiting;
  // The delay doubles with each failure in a row: 1, 2, 4, 8, then 16 seconds from there on. The
  // jitter is applied after the cap, so a wait can reach 20 seconds; it spreads out clients that
  // lost the server together.
  secondsLeft_ = std::min(std::ldexp(kFirstRetrySeconds, failures_++), kLongestRetrySeconds) *
                 jitter_.Range(1 - kRetryJitter, 1 + kRetryJitter);
  (wasConnected ? OnDisconnect : OnError).Raise();
}

}  // namespace pellora
