/*
 * Keeps the game's single connection to the server and passes messages both ways. `Awake` picks
 * the one instance, sets up the socket and may connect; `Update` then drives the socket, and
 * incoming events go through a table of bindings to whichever objects registered for them. The
 * manager's own answers use the same table. On connecting, the account is sent before the session
 * request. A login record that is waiting takes precedence over sending the account.
 */
#include "state/network/connection_manager.h"

#include <ctime>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "platform/analytics/attribution_service.h"
#include "platform/socket/socket_io_client.h"
#include "state/config/remote_config_manager.h"
#include "state/prefs/player_pref.h"
#include "state/prefs/remote_pref.h"

namespace pellora::Network::Extension {
namespace {

// Without a reachability service the device counts as offline.
NetworkReachability CurrentReachability() {
  auto* const reachability = FindService<Reachability>();
  return reachability ? reachability->Current() : NetworkReachability::NotReachable;
}

std::string AdvertId() {
  auto* const attribution = FindService<AttributionService>();
  return attribution ? attribution->DeviceId() : "";
}

// Holds the lifetime of the level screen and not a pointer to it, so the manager can ask whether
// the screen still exists without keeping it alive.
struct LevelScreen {
  Lifetime lifetime;
};

std::string StandardTimeZoneName() {
  // `tzname` is filled by `tzset`, so this call must come first. Entry 0 is the standard name and
  // entry 1 the daylight one, so a device in Berlin can report "CET" in summer too.
  tzset();
  return tzname[0];
}

CSUpdateUser DescribeAccount(const PlayerPref& player, const RemotePref& remote) {
  // Before there is a user record the defaults of `UserInfo` stand in, and the message can still
  // be built.
  const UserInfo record = remote.UserInfo.value_or(UserInfo());
  return {.coin = player.Coin,
          .diamond = player.Diamond,
          .live = player.Life,
          .level = player.Level,
          .superUndo = player.SuperUndo,
          .undo = player.Undo,
          .shuffle = player.Shuffle,
          .socialId = record.socialId,
          .socialType = record.socialType,
          .name = record.name,
          .country = record.country,
          .accessToken = remote.AccessToken,
          .advertId = AdvertId(),
          .mapIndex = player.CurrentBuidingIndex,
          .dictDecor = player.DictDecor,
          .timeStartWinStreak = player.TimeStartWinStreak,
          .currentWinStreak = player.CurrentWinStreak,
          .timeStartFrogEvent = player.TimeStartFrogEvent,
          .currentFrogIndex = player.CurrentFrogIndex,
          .frogEventPlayCount = player.FrogEventPlayCount,
          .collectedFrogGiftIndex = player.CollectedFrogGiftIndex,
          .timeStartLucky = player.TimeStartLucky,
          .luckyIndex = player.LuckyIndex,
          .timeStartInfinityLife = player.TimeStartInfinityLife,
          .infinityLifeDuration = player.InfinityLifeDuration,
          .timeStartGoldenTileQuest = player.TimeStartGoldenTileQuest,
          .currGoldenTileQuestIndex = player.CurrGoldenTileQuestIndex,
          .currGoldenTile = player.CurrGoldenTile,
          .sequence = player.Sequence};
}

}  // namespace

ConnectionManager::ConnectionManager() = default;
ConnectionManager::~ConnectionManager() = default;

bool ConnectionManager::IsReachable() {
  return CurrentReachability() != NetworkReachability::NotReachable;
}

std::optional<std::string> ConnectionManager::WhyOffline() {
  // The network is tested first, so that its absence is not reported as a server problem. An empty
  // result means connected.
  if (!IsReachable()) return "No internet connection";
  if (!Instance || !Instance->isConnected) return "Could not connect to server";
  return std::nullopt;
}

void ConnectionManager::Awake() {
  AddTo(RemotePref::Instance().LaunchCount, 1);
  RemotePref::Save();
  // The first instance wins. A later one removes its object and returns before `SetUp`, so it
  // opens no second socket.
  if (Instance) return object().Destroy();

  Instance = *this;
  object().KeepAcrossScenes();
  // `Connect` does nothing without a socket client, so the client has to be made first.
  SetUp();
  if (autoConnect) Connect();
  lastState = CurrentReachability();
}

void ConnectionManager::OnDestroy() {
  Disconnect();
  // A duplicate that is being destroyed must not clear the pointer to the instance that stays.
  if (Instance == this) Instance = nullptr;
}

void ConnectionManager::SetUp() {
  auto* const link = FindService<SocketLink>();
  // Without a socket link `socketManager` stays null. The methods that use it test for that, and
  // the game goes on offline.
  if (!link) return;
  socketManager = std::make_unique<SocketIoClient>(*link);
  socketManager->OnConnect.Subscribe(*this, [this] { OnConnected(); });
  socketManager->OnDisconnect.Subscribe(*this, [this] {
    isConnected = false;
    OnChanged(ConnectionEvents::Disconnected);
  });
  socketManager->OnError.Subscribe(*this, [this] { OnChanged(ConnectionEvents::Error); });
  socketManager->OnEvent.Subscribe(*this, [this](const std::string& name, const Json& argument) {
    ForEachBinding(name, [&](const CallbackInfo& binding) {
      // A binding can carry a message callback or a state callback, so the one needed here may be
      // empty.
      if (binding.Callback) binding.Callback(argument);
    });
  });

  using Self = ConnectionManager;
  Register(*this, &Self::OnGameSession, &Self::OnInitSession, &Self::OnUpdateAccount,
           &Self::OnUserProperty, &Self::OnAddItem, &Self::OnSocialLogin, &Self::OnSocialLogout,
           &Self::OnGiftCode, &Self::OnGift, &Self::OnWeekRewardGift);
}

void ConnectionManager::Connect() {
  // The flag stays set after the first successful call, so calling again cannot open the socket
  // twice.
  if (connect || !socketManager) return;
  connect = true;
  socketManager->Open();
}

void ConnectionManager::Disconnect() {
  // A waiting login record is applied before the connection goes away. `std::exchange` empties the
  // member first, so if applying it leads to `SendUpdateAccount`, that call does not find the same
  // record again.
  if (loginRecord_) TakeAnswer(std::exchange(loginRecord_, std::nullopt));
  if (socketManager) socketManager->Close();
  isConnected = false;
}

void ConnectionManager::OnConnected() {
  socketManager->headers["session"] = socketManager->Id();
  // Must be set before the account is sent, since `SendUpdateAccount` adds to `sent_` only while
  // connected.
  isConnected = true;
  // Requests from an earlier connection no longer count. `SendInitSession` below raises this from
  // 0 to 1.
  unansweredSessions_ = 0;
  // Accounts sent over the earlier connection are forgotten, except while a login record is still
  // to be applied.
  if (!loginRecord_) sent_.Clear();
  // The account goes first: the session's answer overwrites it with what the server then holds.
  SendUpdateAccount();
  SendInitSession();
  // Comes last, so that listeners find the connection marked as open and the opening messages
  // already issued.
  OnChanged(ConnectionEvents::Connected);
}

void ConnectionManager::OnChanged(ConnectionEvents change) {
  // The empty name selects the bindings that have no event, which are the ones for state changes.
  ForEachBinding({}, [change](const CallbackInfo& binding) {
    if (binding.OnChange) binding.OnChange(change);
  });
}

void ConnectionManager::Bind(const Tracked& obj, std::vector<CallbackInfo> bindings) {
  // Entries whose owner is gone are removed here and not during dispatch, so the table shrinks at
  // the next registration.
  std::erase_if(callbacks, [](const auto& entry) { return !entry->owner.Alive(); });
  for (const auto& entry : callbacks) {
    // An object that is already registered keeps its first bindings and the new ones are dropped.
    // To change them, it has to call `UnRegister` first.
    if (entry->owner == obj.GetLifetime()) return;
  }
  callbacks.push_back(
      std::make_shared<Registration>(Registration{obj.GetLifetime(), std::move(bindings)}));
}

void ConnectionManager::UnRegister(const Tracked& obj) {
  for (const auto& entry : callbacks) {
    // Clearing the owner instead of erasing the entry also reaches a dispatch in progress: its
    // copy of the table shares the entries, so it skips this one from now on. `Bind` erases the
    // entry later.
    if (entry->owner == obj.GetLifetime()) entry->owner = {};
  }
}

void ConnectionManager::ForEachBinding(std::string_view event,
                                       const std::function<void(const CallbackInfo&)>& call) {
  const auto registered = callbacks;  // A handler may register and unregister.
  for (const auto& entry : registered) {
    for (const CallbackInfo& binding : entry->bindings) {
      // The owner is tested again for each binding, because the handler before may have destroyed
      // or unregistered it.
      if (!entry->owner.Alive() || binding.Event != event) continue;
      // Catching inside the loop keeps one failing handler from stopping the rest. A message whose
      // JSON does not fit is a warning, and other exceptions are errors.
      try {
        call(binding);
      } catch (const JsonError& error) {
        log::Warning("Dropped the message \"{}\": {}", event, error.what());
      } catch (const std::exception& error) {
        log::Error("Handling the message \"{}\" failed: {}", event, error.what());
      }
    }
  }
}

void ConnectionManager::Emit(std::string_view eventName, const std::function<void(Json&)>& fill) {
  // Without a client the event is dropped and `fill` does not run.
  if (socketManager) socketManager->Emit(eventName, fill);
}

void ConnectionManager::Log(const std::string& eventName, const EventParameters& dict) {
  if (dict.empty()) return;
  OrderedMap<std::string, std::string> entry;
  for (const EventParameter& parameter : dict) {
    // Parameters without a text are left out. A number `level` and a text `source` of "shop" send
    // `source` and the event name.
    if (parameter.Text()) entry[parameter.Name()] = *parameter.Text();
  }
  // Written after the parameters, so the event's name wins over a parameter that is also called
  // "event".
  entry["event"] = eventName;
  Send(Events::LOG, entry);
}

void ConnectionManager::AddGameSession(const std::vector<int>& actions) {
  sessionActions.insert(sessionActions.end(), actions.begin(), actions.end());
}

void ConnectionManager::SendInitSession() {
  const RemotePref& remote = RemotePref::Instance();
  // Counted before sending, so the count is already right should an answer be handled during the
  // call.
  ++unansweredSessions_;
  Send(CSInitSession{.accessToken = remote.AccessToken,
                     .timeZone = StandardTimeZoneName(),
                     .advertId = AdvertId(),
                     .remoteConfigId = RemoteConfigManager::Instance().RemoteConfigId,
                     .launchCount = remote.LaunchCount});
}

void ConnectionManager::SendUpdateAccount() {
  // Taking the record saves, and so comes back here.
  if (loginRecord_) return TakeAnswer(std::exchange(loginRecord_, std::nullopt));
  const CSUpdateUser account = DescribeAccount(PlayerPref::Instance(), RemotePref::Instance());
  // Only an account sent while connected is remembered; `Send` is called either way.
  if (isConnected) sent_.Add(account);
  Send(account);
}

void ConnectionManager::SendWeekScore() {
  PlayerPref& player = PlayerPref::Instance();
  // A streak of 4 that was last sent as 4 sends nothing. At 5 the message goes out, and
  // `LastWinStreak` becomes 5, which silences further calls until the streak changes, including
  // when it falls.
  if (player.CurrentWinStreak == player.LastWinStreak) return;
  Send(CSWeekScore{.currWinStreak = player.CurrentWinStreak});
  player.LastWinStreak = player.CurrentWinStreak;
}

void ConnectionManager::SetLevelScreen(const Tracked& screen) {
  // There is one slot, so a new level screen replaces the one before.
  AppLocal<LevelScreen>().lifetime = screen.GetLifetime();
}

void ConnectionManager::UpdateName(const std::string& name) {
  Send(CSUpdateResource{.name = name});
}

void ConnectionManager::UpdateAccessToken(const std::string& accessToken, const std::string& fbId) {
  Send(CSUpdateResource{.accessToken = accessToken, .facebookId = fbId});
}

void ConnectionManager::UpdateMapIndex() {
  Send(CSUpdateResource{
      .resources = {ItemTypes::ITEM_MAP_INDEX, PlayerPref::Instance().CurrentBuidingIndex}});
}

void ConnectionManager::SendGameSession() {
  Send(CSGameSession{.sessionTime = sessionTime,
                     .launchCount = RemotePref::Instance().LaunchCount,
                     .sessionId = sessionId,
                     .actions = sessionActions});
  const auto* const screen = FindService<LevelScreen>();
  // The session goes out in any case, but the resources follow only while a level screen exists. A
  // screen that has closed leaves its slot behind, hence the second test.
  if (!screen || !screen->lifetime.Alive()) return;
  const PlayerPref& player = PlayerPref::Instance();
  Send(CSUpdateResource{
      .resources = {ItemTypes::ITEM_COIN, player.Coin, ItemTypes::ITEM_GEM, player.Diamond,
                    ItemTypes::ITEM_LEVEL, player.Level, ItemTypes::ITEM_SHUFFLE, player.Shuffle,
                    ItemTypes::ITEM_SUPER_UNDO, player.SuperUndo, ItemTypes::ITEM_UNDO, player.Undo,
                    ItemTypes::ITEM_LIFE, player.Life}});
}

void ConnectionManager::OnApplicationPause(bool paused) {
  // Pausing and losing focus both send the session, since the app may not run again afterwards. If
  // the platform reports both, it goes out twice.
  if (paused) SendGameSession();
}

void ConnectionManager::OnApplicationFocus(bool focused) {
  if (!focused) SendGameSession();
}

void ConnectionManager::Update() {
  sessionTime += DeltaTime();
  // The client gets its time from here, so the connection depends on this object being updated.
  if (socketManager) socketManager->Update(DeltaTime());
  WatchReachability();
}

void ConnectionManager::WatchReachability() {
  const NetworkReachability now = CurrentReachability();
  // While there is a network, `lastState` follows it every frame. The comparison below can
  // therefore differ only when the network is gone, and a change from Wi-Fi to mobile data raises
  // nothing.
  if (now != NetworkReachability::NotReachable) lastState = now;
  timerCheckInternet += DeltaTime();
  // The loss is looked for at intervals. With a limit of 3 seconds, a drop that heals after 1
  // second can pass unnoticed.
  if (timerCheckInternet < maxTimerCheckInternet) return;
  timerCheckInternet = 0;
  if (now == lastState) return;
  // Remembering the loss makes it raise once: the next checks find both values equal until the
  // network has returned and gone again.
  lastState = now;
  OnDisconnect.Raise();
}

void ConnectionManager::Restart() {
  // The request is made before the scene changes. The manager's object is kept across scenes, so
  // it is still there for the answer.
  SendInitSession();
  Stage::Current().LoadScene(SceneIndex::Splash);
}

}  // namespace pellora::Network::Extension
