#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/random.h"
#include "platform/socket/socket_link.h"

namespace pellora {

/// A socket.io client that stays connected from `Open` to `Close`, trying again after growing,
/// jittered delays. Main thread only.
class SocketIoClient : public Tracked {
 public:
  explicit SocketIoClient(SocketLink& link);
  ~SocketIoClient() override;

  void Open();

  /// Raises no event.
  void Close();

  /// Call it each frame.
  void Update(float seconds);

  /// Sends the event `name` with the one argument that `fill` builds. Dropped unless connected.
  void Emit(std::string_view name, const std::function<void(Json&)>& fill);

  bool IsConnected() const { return state_ == State::Connected; }

  /// What the server called the latest connection.
  const std::string& Id() const { return id_; }

  /// Further query parameters of each request.
  OrderedMap<std::string, std::string> headers;

  /// Raised for the first connection and for each one after it.
  Event<> OnConnect;
  Event<> OnDisconnect;

  /// An attempt to connect failed.
  Event<> OnError;

  /// The name and the argument of an event.
  Event<const std::string&, const Json&> OnEvent;

 private:
  enum class State { Closed, Waiting, Opening, Joining, Connected };

  void Dial();
  void Receive(const std::string& frame);
  void Act(const std::string& frame);
  void Lose(const std::string& reason);

  Handle<SocketLink> link_;
  Random jitter_;
  State state_ = State::Closed;
  std::string id_;
  float secondsLeft_ = 0;  ///< Of `Waiting` or `Joining`.
  int failures_ = 0;
};

}  // namespace pellora
