/*
 * Plays a client against a server that runs over a LocalLink and keeps its accounts in a folder
 * inside the test's own, so that the device's save and the server's record can be lost or aged
 * separately. A test acts, lets Step() carry the messages, then compares Player() or Remote() with
 * what the actions should have left. Files are swapped between Quit() and Relaunch(), and the
 * first Step() after a launch opens the session.
 */
#include <cstdio>
#include <filesystem>

#include "local_server/local_link.h"
#include "state/network/online_test.h"

namespace pellora {
namespace {

/// The real client against the built-in server. The actions are those of the settings' buttons.
class BuiltInServer : public OnlineTest {
 protected:
  BuiltInServer() { Dial(); }

  /// The session opens in the next frame.
  void Dial() { link = &GoOnline<local_server::LocalLink>(folder.PathOf("local_server")); }

  // A launch needs its own Dial(), or `link` would still refer to the link of the launch before.
  void Relaunch() {
    Launch();
    Dial();
  }

  void Reconnect() {
    link->Restore();
    Step();
    // The client redials after a delay of its own. The limit turns a client that never comes back
    // into a failure instead of an endless loop.
    for (int frames = 0; !Client().IsConnected() && frames < 2000; ++frames) Step();
    ASSERT_TRUE(Client().IsConnected());
  }

  static void WinLevel() {
    Player().SetLevel(Player().Level + 1);
    Player().AddCoin(10);
    PlayerPref::Save();
  }

  static void LogIn() {
    Remote().AccessToken = "social-token";
    Client().Send(CSSocialLogin{.accessToken = "social-token", .socialId = "alex"});
  }

  static void LogOut() {
    Remote().AccessToken = "";
    Client().Send(CSSocialLogout());
  }

  static void ClearData() {
    // The number is carried over the reset and raised, so that the cleared state counts as newer
    // than the progress sent before it.
    const int sequence = Player().Sequence;
    Player().Restore(std::nullopt);
    Player().Sequence = sequence + 1;
    PlayerPref::Save();
  }

  // The backup goes too, or the next launch could restore the progress from it. The server's
  // folder stays, so the account can still be logged in to.
  void LoseTheSave() {
    Quit();
    for (const char* name : {"prefs.json", "prefs.json.bak"})
      std::remove(folder.PathOf(name).c_str());
    Relaunch();
    Step();
  }

  local_server::LocalLink* link = nullptr;
};

TEST_F(BuiltInServer, NoOrderOfEventsLosesProgressOrBringsClearedProgressBack) {
  Step();
  Client().Send(CSGiftCode{"WELCOME"});
  Step();
  int level = 0;
  int coins = Player().Coin;
  // A frame is one action among the others, so messages can pile up and cross with cuts and
  // launches. The code was used up before `coins` was read, so sending it again must pay nothing.
  const std::pair<const char*, Action> actions[] = {
      {"win", [&] { WinLevel(), ++level, coins += 10; }},
      {"clear", [&] { ClearData(), level = coins = 0; }},
      {"login", LogIn},
      {"logout", LogOut},
      {"saveSession", RemotePref::Save},
      {"usedCode", [] { Client().Send(CSGiftCode{"WELCOME"}); }},
      {"cut", [this] { link->Cut(); }},
      {"reconnect", [this] { Reconnect(); }},
      {"relaunch", [this] { Relaunch(); }},
      {"frame", [this] { Step(); }},
  };
  Random random(11);
  std::string history;
  for (int round = 0; round < 2500; ++round) {
    const auto& [name, act] = actions[random.Next(std::size(actions))];
    history =
        history.substr(history.size() - std::min<std::size_t>(history.size(), 120)) + " " + name;
    act();
    ASSERT_EQ(Player().Level, level) << history;
    ASSERT_EQ(Player().Coin, coins) << history;
  }
}

TEST_F(BuiltInServer, ASaveThatWentBackInTimeIsBroughtUpToDate) {
  Step();
  const std::string earlier = folder.Read("prefs.json");
  for (int i = 0; i < 3; ++i) WinLevel();
  Step();
  Quit();
  folder.Write("prefs.json", earlier);
  Relaunch();
  // Still the old save, as no frame has run yet; the session's answer then brings the three wins
  // back.
  ASSERT_EQ(Player().Level, 0);
  Step();
  EXPECT_EQ(Player().Level, 3);
}

TEST_F(BuiltInServer, AServerWhoseFilesAreLostOrOldLearnsTheAccountFromTheDevice) {
  Step();
  LogIn();
  Client().UpdateName("Bo");
  Step();
  const std::string earlier = folder.Read("local_server/accounts.json");
  const auto wipe = [this] { std::filesystem::remove_all(folder.PathOf("local_server")); };
  // The backup gets the same content, so that the server cannot fall back on a good copy.
  const auto holding = [this](const std::string& content) {
    folder.Write("local_server/accounts.json", content);
    folder.Write("local_server/accounts.json.bak", content);
  };
  const std::pair<const char*, Action> mishaps[] = {
      {"deleted", wipe},
      {"cut short", [&] { holding(earlier.substr(0, earlier.size() / 2)); }},
      {"old", [&] { holding(earlier); }},
      {"not a folder", [&] { wipe(), folder.Write("local_server", "x"); }}};
  int level = 0;
  for (const auto& [name, befall] : mishaps) {
    SCOPED_TRACE(name);
    WinLevel();
    Step();
    Quit();
    befall();
    Relaunch();
    Step();
    EXPECT_EQ(Player().Level, ++level);
    const UserInfo& record = Remote().UserInfo.value();
    EXPECT_EQ(record.level, level);
    EXPECT_EQ(record.name, "Bo");
    EXPECT_EQ(record.socialId, "alex");
  }
}

TEST_F(BuiltInServer, LoggingInGoesOnWithWhicheverAccountHasComeFurther) {
  Step();
  WinLevel();
  WinLevel();
  LogIn();
  Step();
  EXPECT_EQ(Remote().UserInfo.value().socialId, "alex");

  LoseTheSave();
  EXPECT_EQ(Player().Level, 0);
  for (int i = 0; i < 40; ++i) PlayerPref::Save();  // The guest's sequence is the higher one.
  LogIn();
  // This save follows the login before any frame has run. It holds level 0 and must not overwrite
  // the account's level 2.
  PlayerPref::Save();
  Step();
  Relaunch();
  Step();
  EXPECT_EQ(Player().Level, 2);

  LoseTheSave();
  for (int i = 0; i < 3; ++i) WinLevel();
  LogIn();
  Step();
  EXPECT_EQ(Player().Level, 3);
  EXPECT_EQ(Remote().UserInfo.value().socialId, "alex");

  LogOut();
  Step();
  EXPECT_EQ(Player().Level, 3);
  EXPECT_EQ(Remote().UserInfo.value().socialId, std::nullopt);
}

TEST_F(BuiltInServer, AGiftCodePaysOnceEvenWithASaveOnItsHeels) {
  const RecordedUi ui;
  Step();
  const int coins = Player().Coin;
  Client().Send(CSGiftCode{" welcome "});
  WinLevel();
  Step();
  EXPECT_EQ(Player().Level, 1);
  // The code pays 500 and the win 10, so neither the answer nor the save may undo the other.
  EXPECT_EQ(Player().Coin, coins + 510);
  EXPECT_EQ(restarts, 1);

  Client().Send(CSGiftCode{"WELCOME"});
  Step();
  EXPECT_EQ(ui.toast, "You have already used this code");
  Client().Send(CSGiftCode{"nonsense"});
  Step();
  EXPECT_EQ(ui.toast, "This gift code is not valid");
  EXPECT_EQ(Player().Coin, coins + 510);
  EXPECT_EQ(restarts, 1);
}

TEST_F(BuiltInServer, TheAccessTokenIsNeitherStoredNorLogged) {
  Step();
  const std::string token = Remote().AccessToken.value();
  ASSERT_GE(token.size(), 32u);
  const std::string accounts = folder.Read("local_server/accounts.json");
  // Finding the name proves that the file holds the account, without which the token's absence
  // would mean nothing.
  EXPECT_THAT(accounts, testing::HasSubstr(Remote().UserInfo.value().name.value()));
  EXPECT_THAT(accounts, testing::Not(testing::HasSubstr(token)));
  EXPECT_EQ(support::TimesLogged(token), 0);
}

}  // namespace
}  // namespace pellora
