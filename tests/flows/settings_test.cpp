/*
 * Drives the settings dialog and the notices around it from a launched home page, covering
 * switches, name, login, gift codes, clearing data, links and updates. Actions that make the game
 * start over go through one helper, which waits for the old scene to die and checks the new one.
 * Progress is then compared in memory, on disk and after a relaunch, so a server answer that
 * overwrote it would be noticed. Services such as the web and the social network are replaced or
 * wrapped through the current context, and this must happen before the tap that uses them.
 */
#include <tuple>

#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "flows/flow_test.h"
#include "home/gui_manager.h"
#include "local_server/local_link.h"
#include "platform/social/social_network.h"
#include "platform/socket/desktop_reachability.h"
#include "platform/web/web.h"
#include "state/audio/audio_manager.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/network/connection_manager.h"
#include "state/prefs/player_pref.h"
#include "state/prefs/remote_pref.h"
#include "state/prefs/setting_pref.h"

namespace pellora {
namespace {

using testing::ElementsAre;

// Neither value is 0, so kept progress can be told from cleared data, which the tests expect as
// level 0 and 0 coins.
constexpr int kLevel = 9;
constexpr int kCoins = 1234;
constexpr const char* kStore = "market://details?id=velkin.pellora.app";

// Keeps each opened address in order instead of leaving the game. `FetchPicture` drops its
// callback, so no picture arrives while this is in place.
struct RecordedWeb : Web {
  void OpenUrl(const std::string& address) override { opened.push_back(address); }
  void FetchPicture(const std::string&, const Tracked&, std::function<void(Sprite)>) override {}

  std::vector<std::string> opened;
};

/// The game's own social network, which keeps the graph's queries and can fail the profile's.
class WatchedNetwork : public SocialNetwork {
 public:
  // Holds only a reference, so the wrapped network has to outlive this object.
  explicit WatchedNetwork(SocialNetwork& real) : real_(real) {}

  std::vector<std::string> queries;
  bool profileFails = false;

  void Get(const std::string& query, const Tracked& owner, Callback done) override {
    queries.push_back(query);
    // Decided when the query is made, so changing `profileFails` later does not affect one already
    // under way. The prefix `/me?` matches the profile but not `/me/friends?`. The real network is
    // asked even then and only its result is swapped, so the failure arrives when the answer would
    // have.
    const bool fails = profileFails && query.starts_with("/me?");
    real_.Get(query, owner, [fails, done](const SocialResult& result) {
      done(fails ? SocialResult{.error = "unavailable"} : result);
    });
  }

  bool IsInitialized() const override { return real_.IsInitialized(); }
  void Init() override { real_.Init(); }
  void ActivateApp() override { real_.ActivateApp(); }
  std::optional<SocialAccessToken> CurrentAccessToken() const override {
    return real_.CurrentAccessToken();
  }
  void LogIn(const std::vector<std::string>& permissions, const Tracked& owner,
             Callback done) override {
    real_.LogIn(permissions, owner, std::move(done));
  }
  void LogOut() override { real_.LogOut(); }
  std::string GraphAddress() const override { return real_.GraphAddress(); }
  void ShareLink(const SharedLink& link, const Tracked& owner, Callback done) override {
    real_.ShareLink(link, owner, std::move(done));
  }
  void AppRequest(const Invitation& invitation, const Tracked& owner, Callback done) override {
    real_.AppRequest(invitation, owner, std::move(done));
  }

 private:
  SocialNetwork& real_;
};

class SettingsFlow : public FlowTest {
 protected:
  void SetUp() override {
    LaunchToHome([](PlayerPref& player) {
      player.Level = kLevel;
      player.Coin = kCoins;
      player.HasShowDecorTut = true;
    });
  }

  void Open() { Tap("btnSetting"); }

  /// Taps what makes the game start over, and checks that the scene has left nothing behind.
  void TapAndRestart(std::string_view name) {
    // The handle turns null when the old scene's manager is destroyed. Waiting for that first
    // matters, because the old home page could otherwise satisfy `UntilHome` before the restart
    // has happened.
    const Handle<GUIManager> old = GUIManager::Instance;
    // The game controller's parent survives the restart, so objects added beneath it would pile up
    // from one scene to the next.
    const Handle<Object> kept = *GameController::Instance->object().Parent();
    const auto keptBefore = LastingObjects(*kept);
    Tap(name);
    Until([&old] { return !old; });
    UntilHome();
    Wait(3);
    EXPECT_FALSE(Shown("DialogSetting"));
    // A player at level 0, as after clearing the data, is excused from having the play button
    // within reach.
    EXPECT_TRUE(Reachable("HomePage/BtnPlay") || Player().Level == 0);
    EXPECT_EQ(GameController::Instance->state, GameState::Lobby);
    // The list may shrink but not grow. Each name is matched one to one, so a second copy of an
    // object that was there before also fails.
    EXPECT_THAT(LastingObjects(*kept), testing::IsSubsetOf(keptBefore));
  }

  /// Now, on disk, and once the server has had its say in a new session.
  void ExpectLasting(int level, int coins) {
    EXPECT_EQ(std::pair(Player().Level, Player().Coin), std::pair(level, coins));
    EXPECT_EQ(std::pair(SavedPlayer().Level, SavedPlayer().Coin), std::pair(level, coins));
    Relaunch();
    EXPECT_EQ(std::pair(Player().Level, Player().Coin), std::pair(level, coins)) << "relaunched";
  }

  void Retype(const std::string& text) {
    // Clears a field of up to 30 characters from its end; a longer text would leave its beginning
    // in front of the new one.
    for (int i = 0; i < 30; ++i) driver().Key("Backspace");
    driver().Type(text);
  }

  void CutServer() {
    // The cast is unchecked and relies on these tests running with the local server's link. The
    // short wait lets the game notice the loss before the next tap.
    static_cast<local_server::LocalLink&>(Service<SocketLink>()).Cut();
    Wait(0.1);
  }

  static RecordedWeb& RecordLinks() { return Context::Current().Provide<Web, RecordedWeb>(); }

  /// Until the next launch. The game's network stays, beneath it.
  static WatchedNetwork& WatchSocialNetwork() {
    // The argument is evaluated before the replacement is made, so the wrapper receives the
    // network in use until now and not itself.
    return Context::Current().Provide<SocialNetwork, WatchedNetwork>(Service<SocialNetwork>());
  }

 private:
  static std::vector<std::string> LastingObjects(const Object& kept) {
    std::vector<std::string> names;
    for (const auto& child : kept.Children()) names.push_back(child->name);
    return names;
  }
};

TEST_F(SettingsFlow, SwitchesActAtOnceAndLast) {
  Open();
  Wait(0.4);
  Shot("settings");
  EXPECT_FALSE(Shown("DialogSetting/BtnHome"));
  // A tap beside the dialog must not close it, as the switches are tapped next without opening it
  // again.
  TapOutside();
  Tap("SwitchMusic/BtnChange");
  Tap("SwitchVibration/BtnChange");
  // Two quick taps must both count, which brings the sound back to on.
  DoubleTap("SwitchSound/BtnChange");
  EXPECT_TRUE(AudioManager::Instance->bgMusic.mute);

  Relaunch();
  const SettingPref& saved = SettingPref::Instance();
  // The extra parentheses keep the commas inside the braces from being read as separate macro
  // arguments.
  EXPECT_THAT((std::vector{saved.IsMusicOn, saved.IsSoundOn, saved.IsVibrationOn}),
              ElementsAre(false, true, true));
  Open();
  EXPECT_TRUE(Shown("SwitchMusic/off") && !Shown("SwitchMusic/on"));
  Tap("SwitchMusic/BtnChange");
  EXPECT_TRUE(Shown("SwitchMusic/on"));
  EXPECT_FALSE(AudioManager::Instance->bgMusic.mute);
}

TEST_F(SettingsFlow, ATypedNameReachesTheServerAndABlankOneChangesNothing) {
  Open();
  // The spaces around the first name are trimmed and those inside it stay. The second is nothing
  // but spaces, so the name from the first pass must still be there.
  for (const char* typed : {"  Zoë Żak ", "   "}) {
    Tap("BtnEditName");
    Retype(typed);
    driver().Key("Return");
    EXPECT_EQ(TextOf("TxtUserName"), "Zoë Żak");
  }
  Relaunch();
  Open();
  EXPECT_EQ(TextOf("TxtSignIn"), "Zoë Żak");
}

TEST_F(SettingsFlow, LoggingInAndOutKeepsTheProgress) {
  Open();
  Tap("BtnFacebook");
  // Cancelling the sheet must leave the login button usable, since it is tapped again at once.
  Tap("LoginSheet/btnCancel");
  Tap("BtnFacebook");
  TapAndRestart("LoginSheet/btnConfirm");
  ExpectLasting(kLevel, kCoins);
  EXPECT_EQ(RemotePref::Instance().UserInfo.value().socialId, "alex");

  // The restart stopped the profile's loading, which the settings start again.
  Open();
  Wait(0.4);
  Shot("settings_logged_in");
  EXPECT_EQ(TextOf("TxtDisplayName"), "Alex Meadow");
  EXPECT_EQ(RemotePref::Instance().UserInfo->name, "Alex Meadow");
  EXPECT_EQ(SpriteOf("profile/avatar"), "social/alex/picture");
  EXPECT_FALSE(Shown("BtnFacebook"));

  // Progress made after the login sets this state apart from the one the guest had, so the check
  // after logging out shows which of them was kept.
  Player().Coin += 1;
  PlayerPref::Save();
  // Asks for the friends before logging out, so that the empty list afterwards shows they were
  // cleared.
  GameController::Instance->RequestListFriend();
  TapAndRestart("BtnLogout");
  EXPECT_THAT(GameController::Instance->friends, testing::IsEmpty());
  ExpectLasting(kLevel, kCoins + 1);
  EXPECT_FALSE(Service<SocialNetwork>().IsLoggedIn());
  EXPECT_FALSE(RemotePref::Instance().UserInfo.value().socialId);
}

TEST_F(SettingsFlow, ALoginAsksForTheProfileOnceAndKeepsTheGuestBlockWhenThatFails) {
  WatchedNetwork& network = WatchSocialNetwork();
  network.profileFails = true;
  Open();
  Tap("BtnFacebook");
  // The sheet has to be open before the server is cut, because without a connection the login
  // button only brings up a message.
  Until("LoginSheet");
  CutServer();  // so that the server's answer does not start the game over
  Tap("LoginSheet/btnConfirm");
  Until([&network] { return network.queries.size() >= 2; });
  // Two queries are enough to go on, and the extra second gives a repeated one time to appear. The
  // matcher demands exactly these two, in either order.
  Wait(1);
  EXPECT_THAT(network.queries,
              testing::UnorderedElementsAre("/me?fields=name", "/me/friends?fields=id,name"));
  EXPECT_TRUE(Service<SocialNetwork>().IsLoggedIn());
  EXPECT_TRUE(Shown("BtnFacebook"));
  EXPECT_FALSE(Shown("DialogSetting/profile"));
  EXPECT_THAT(GameController::Instance->friends, testing::Contains("friend-ivy"));
}

TEST_F(SettingsFlow, LoggingOutWhileDisconnectedKeepsTheProgress) {
  Open();
  Tap("BtnFacebook");
  TapAndRestart("LoginSheet/btnConfirm");
  Open();
  CutServer();
  // No restart is expected here: the login button comes back in the same dialog, and the progress
  // is checked across a relaunch afterwards.
  Tap("BtnLogout");
  EXPECT_TRUE(Shown("BtnFacebook"));
  ExpectLasting(kLevel, kCoins);
}

TEST_F(SettingsFlow, AGiftCodePaysOnce) {
  Open();
  Tap("BtnGiftCode");
  driver().Type("nonsense");
  Wait(0.4);
  Shot("gift_code");
  Tap("DialogGiftCode/btnYes");
  UntilText("This gift code is not valid");
  Tap("inputField");
  // The code is accepted in lower case and then refused in capitals as already used, so case makes
  // no difference to it. It pays 500 once, for 1234 + 500 = 1734 coins.
  Retype("welcome");
  TapAndRestart("DialogGiftCode/btnYes");

  Open();
  Tap("BtnGiftCode");
  driver().Type("WELCOME");
  Tap("DialogGiftCode/btnYes");
  UntilText("You have already used this code");
  ExpectLasting(kLevel, kCoins + 500);
}

TEST_F(SettingsFlow, TheGiftCodeDimsTheScreenItselfAndLeavesTheSettingsAsTheyWere) {
  const auto look = [this](const std::string& dialog) {
    const Image& backdrop = *Find(dialog).Get<Image>();
    // The tuple holds copies, so a look taken earlier stays as it was while the dialog changes.
    // Both looks are read after 0.4 seconds, when the dialogs have finished appearing.
    return std::tuple(backdrop.Enabled(), backdrop.color,
                      Find(dialog + "/content").OnCanvas().opacity);
  };
  Open();
  Wait(0.4);
  const auto settings = look("DialogSetting");
  Tap("BtnGiftCode");
  Wait(0.4);
  Shot("gift_code_over_settings");
  EXPECT_EQ(look("DialogSetting"), settings) << "covered, and drawn as before";
  EXPECT_EQ(look("DialogGiftCode"), settings) << "its own backdrop, as dark";
}

TEST_F(SettingsFlow, WhatNeedsTheServerSaysWhyItCannotBeDone) {
  Open();
  CutServer();
  for (const char* button : {"BtnFacebook", "BtnEditName"}) {
    Tap(button);
    UntilText("Could not connect to server");
    EXPECT_FALSE(Shown("LoginSheet") || Shown("InputName"));
    // The message has to be gone before the next button is tried, or the text left by the first
    // would satisfy the wait for the second.
    UntilGone("PoolToast/text");
  }
  // Being offline gives a different message from a lost server. The gift code dialog still opens,
  // and the failure is reported only when the code is sent.
  static_cast<FixedReachability&>(Service<Reachability>()).state =
      NetworkReachability::NotReachable;
  Tap("BtnGiftCode");
  Tap("DialogGiftCode/btnYes");
  UntilText("No internet connection");
}

TEST_F(SettingsFlow, ClearedDataStaysClearedEvenWhenTheServerHearsOfItLater) {
  Open();
  Tap("BtnClearData");
  Wait(0.4);
  Shot("clear_data");
  Tap("DialogConfirmClearData/btnNo");
  EXPECT_EQ(SavedPlayer().Level, kLevel);

  // The server misses the clearing and still has the old progress when the game reconnects. The
  // relaunch inside `ExpectLasting` checks that level 9 does not come back.
  CutServer();
  Tap("BtnClearData");
  TapAndRestart("DialogConfirmClearData/btnYes");
  ExpectLasting(0, 0);
}

TEST_F(SettingsFlow, InALevelItLeadsHomeAndCanStillClearTheData) {
  Tap("HomePage/BtnPlay");
  UntilPlayable();
  Tap("LevelGui/btnSetting");
  // Inside a level these two taps must open nothing, while clearing the data still works.
  Tap("BtnGiftCode");
  Tap("BtnFacebook");
  Wait(0.4);
  Shot("settings_in_level");
  EXPECT_FALSE(Shown("DialogGiftCode") || Shown("LoginSheet"));
  Tap("DialogSetting/BtnHome");
  // Declining to quit returns to the settings, where the next tap finds its button without opening
  // them again.
  Tap("DialogQuitGame/btnClose");

  Tap("BtnClearData");
  TapAndRestart("DialogConfirmClearData/btnYes");
  ExpectLasting(0, 0);
}

TEST_F(SettingsFlow, LinksGoToTheSystem) {
  const RecordedWeb& web = RecordLinks();
  Open();
  Tap("BtnSupport");
  Tap("BtnPrivacy");
  EXPECT_THAT(web.opened, ElementsAre("mailto:support@pellora.example.com?subject=Pellora",
                                      "https://pellora.example.com/privacy"));
}

TEST_F(SettingsFlow, OnlyRatingEndsTheRatePrompts) {
  const RecordedWeb& web = RecordLinks();
  RemoteConfigManager::Instance().RateUsModel.maxShowCount = 7;
  GUIManager::Instance->ShowDialogRateUs();
  Wait(0.6);
  Shot("rate_us");
  Tap("btnUnRate");
  UntilText("Thanks for your feedback!");
  // Declining counts as one showing. Rating raises the count straight to the maximum of 7, which
  // leaves no prompts to come.
  EXPECT_EQ(SavedPlayer().ShowRateCount, 1);

  GUIManager::Instance->ShowDialogRateUs();
  Tap("btnRate");
  EXPECT_FALSE(Shown("DialogRateUs"));
  EXPECT_EQ(SavedPlayer().ShowRateCount, 7);
  // A single address shows that declining opened nothing.
  EXPECT_THAT(web.opened, ElementsAre(kStore));
}

TEST_F(SettingsFlow, AForcedUpdateHasNoCancelButton) {
  const RecordedWeb& web = RecordLinks();
  auto& update = RemoteConfigManager::Instance().ForceUpdateModel;
  // `update` refers to the live model, so setting the flag affects the next dialog shown and not
  // one already open.
  update.isForceUpdate = false;
  GUIManager::Instance->ShowUpdateVersion();
  Wait(0.4);
  Shot("update_version");
  Tap("DialogUpdateVersion/btnCancel");
  EXPECT_FALSE(Shown("DialogUpdateVersion"));

  update.isForceUpdate = true;
  GUIManager::Instance->ShowUpdateVersion();
  Tap("btnUpdate");
  EXPECT_FALSE(Shown("DialogUpdateVersion/btnCancel"));
  EXPECT_THAT(web.opened, ElementsAre(kStore));
}

TEST_F(SettingsFlow, ANoticeRunsItsActionOnceHoweverItIsDismissed) {
  int runs = 0;
  GUIManager::Instance->ShowDialogDisconnect([&runs] { ++runs; });
  Wait(0.4);
  Shot("disconnected");
  TapOutside();
  // The second tap falls on a notice already dismissed and must not run the action again.
  TapOutside();
  EXPECT_EQ(runs, 1);

  GUIManager::Instance->ShowPurchaseConfirm([&runs] { ++runs; });
  Wait(0.6);
  Shot("purchase_confirm");
  DoubleTap("DialogPurchaseConfirm/btnContinue");
  // `runs` is shared by all the notices and never reset, so each one adds exactly 1 to the total.
  EXPECT_EQ(runs, 2);

  // The next purchase comes while the last notice is still shrinking.
  GUIManager::Instance->ShowPurchaseConfirm([&runs] { ++runs; });
  // Long enough for the earlier notice to finish closing. If that closing also hid the new one,
  // the tap below would find no button.
  Wait(1);
  Tap("DialogPurchaseConfirm/btnContinue");
  EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace pellora
