#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/socket/reachability.h"
#include "state/analytics/event_parameters.h"
#include "state/network/client_messages.h"
#include "state/network/sent_accounts.h"
#include "state/network/server_messages.h"

namespace pellora {
class SocketIoClient;
}

namespace pellora::Network::Extension {

enum class ConnectionEvents { Connected, Disconnected, Error };

/// The game's only link to its server: mirrors the account, and hands what arrives to the objects
/// that registered for it. Put it on an object of its own, which it keeps across scenes. It talks
/// over the application's `SocketLink`; without one it stays disconnected.
class ConnectionManager : public Component {
 public:
  /// The first one created. A later one counts a launch and removes itself.
  static inline Handle<ConnectionManager> Instance;

  ConnectionManager();
  ~ConnectionManager() override;

  /// Whether the device has a network at this moment.
  static bool IsReachable();

  /// What to tell a player who asks for something that needs the server, in English: "No internet
  /// connection" or "Could not connect to server". Nothing when the request can be made.
  static std::optional<std::string> WhyOffline();

  bool autoConnect = true;

  /// Raised once each time the device loses its network, up to a second late.
  Event<> OnDisconnect;

  /// Opens the connection; only the first call does anything.
  void Connect();
  void Disconnect();
  bool IsConnected() const { return isConnected; }

  /// Binds each of `handlers`, methods of `obj` that take a server message or `ConnectionEvents`,
  /// until `UnRegister` or the end of `obj`. Does nothing for an object that is registered.
  ///
  ///     ConnectionManager::Instance->Register(*this, &WeekScoreTab::OnLeaderBoard);
  template <class T, class... Handlers>
  void Register(T& obj, Handlers... handlers) {
    Bind(obj, {MakeCallback(obj, handlers)...});
  }
  void UnRegister(const Tracked& obj);

  /// What is sent while disconnected is dropped.
  template <SocketMessage Message>
  void Send(const Message& obj) {
    Send(Message::kEvent.Name, obj);
  }
  template <class T>
  void Send(std::string_view eventName, const T& obj) {
    Emit(eventName, [&obj](Json& argument) { json::Write(argument, obj); });
  }

  /// Reports an analytics event, unless it has no parameters.
  void Log(const std::string& eventName, const EventParameters& dict);

  void AddGameSession(const std::vector<int>& actions);
  void SendInitSession();
  void SendUpdateAccount();

  /// Reports the win streak if it is not the one last reported. The caller saves.
  void SendWeekScore();

  /// The level screen calls this as it is made. While the newest one exists, a lost focus also
  /// reports the player's balances.
  static void SetLevelScreen(const Tracked& screen);

  void UpdateName(const std::string& name);
  void UpdateAccessToken(const std::string& accessToken, const std::string& fbId);
  void UpdateMapIndex();

  // What the server's messages do to the player's state: connection_manager_handlers.cpp.
  void OnGameSession(const SCGameSession& message);
  void OnInitSession(const SCInitSession& message);
  void OnUpdateAccount(const SCUpdateUser& message);
  void OnUserProperty(const SCUserProperty& message);
  void OnAddItem(const SCAddItem& message);
  void OnSocialLogin(const SCSocialLogin& message);
  void OnSocialLogout(const SCSocialLogout& message);
  void OnGiftCode(const SCGiftCode& message);
  void OnGift(const SCWeekReward& message);
  void OnWeekRewardGift(const SCClaim& message);

 private:
  /// One handler: of the messages named `Event`, or else of the connection's changes.
  struct CallbackInfo {
    std::string_view Event;
    std::function<void(const Json&)> Callback;
    std::function<void(ConnectionEvents)> OnChange;
  };

  struct Registration {
    Lifetime owner;
    std::vector<CallbackInfo> bindings;
  };

  template <class T, class Class, SocketMessage Message>
  static CallbackInfo MakeCallback(T& obj, void (Class::*handler)(const Message&)) {
    return {.Event = Message::kEvent.Name, .Callback = [&obj, handler](const Json& argument) {
              Message message;
              json::Read(argument, message);
              if constexpr (requires { message.Check(); }) message.Check();
              (obj.*handler)(message);
            }};
  }

  template <class T, class Class>
  static CallbackInfo MakeCallback(T& obj, void (Class::*handler)(ConnectionEvents)) {
    return {.OnChange = [&obj, handler](ConnectionEvents change) { (obj.*handler)(change); }};
  }

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

  void SetUp();
  void OnConnected();
  void OnChanged(ConnectionEvents change);
  void Bind(const Tracked& obj, std::vector<CallbackInfo> bindings);
  void ForEachBinding(std::string_view event, const std::function<void(const CallbackInfo&)>& call);
  void Emit(std::string_view eventName, const std::function<void(Json&)>& fill);
  void SendGameSession();
  void WatchReachability();

  /// Replaces the account with `record`, or clears it, and saves.
  void TakeRecord(const std::optional<UserInfo>& record);

  /// The same for a record that was asked for. The game has played on since, so one that only
  /// repeats an earlier save leaves the later ones standing.
  void TakeAnswer(const std::optional<UserInfo>& record);

  /// Starts over from the start-up scene with the account that has just been stored.
  void Restart();

  static constexpr float maxTimerCheckInternet = 1;

  std::unique_ptr<SocketIoClient> socketManager;
  bool connect = false;
  bool isConnected = false;
  std::vector<std::shared_ptr<Registration>> callbacks;
  std::vector<int> sessionActions;
  std::optional<std::string> sessionId;
  float sessionTime = 0;
  float timerCheckInternet = 0;
  NetworkReachability lastState = NetworkReachability::NotReachable;

  /// Over this connection, and since the account was last replaced.
  SentAccounts sent_;
  int unansweredSessions_ = 0;

  /// The account of a login until its session is answered. Meanwhile the token is that account's
  /// but the progress is still the guest's, which must not be sent under it.
  std::optional<UserInfo> loginRecord_;
};

}  // namespace pellora::Network::Extension

namespace pellora {
using Network::Extension::ConnectionEvents;
using Network::Extension::ConnectionManager;
}  // namespace pellora
