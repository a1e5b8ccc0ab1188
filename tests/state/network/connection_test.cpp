/*
 * Puts the test in the server's place: a ScriptedLink records when the client dials and what it
 * sends, and frames are raised on it as if they had arrived. They are Socket.IO text: `0{...}`
 * opens the transport, `40` lets the client in, `41` puts it out and `42[event,body]` carries an
 * event. A frame takes effect inside Receive(), so state can be checked right after it; Step() is
 * needed where time must pass, as for retries and network checks. Tests start connected, with
 * `link.sent` empty.
 */
#include <fmt/core.h>

#include "state/analytics/analytics_manager.h"
#include "state/network/online_test.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A link whose far end is the test.
struct ScriptedLink final : SocketLink {
  std::string Address() const override { return "the test"; }
  void Open(const std::string&) override { dialledAt.push_back(GameTime()); }
  void Send(std::string frame) override { sent.push_back(std::move(frame)); }
  void KeepAlive(std::string, std::string, int) override {}
  void Close() override {}

  // Game time of each dial. UntilDialled() watches the length, and the retry test subtracts the
  // times.
  std::vector<double> dialledAt;
  std::vector<std::string> sent;
};

class Connection : public OnlineTest {
 protected:
  // `link` is set by its member initialiser, which runs GoOnline() before this body, so the client
  // already exists when the first frame arrives.
  Connection() { LetIn(); }

  // Both handshake frames are needed before the client counts as connected. Whatever it sends on
  // being let in is thrown away, so that a test sees only what it caused itself.
  void LetIn() {
    Receive(R"(0{"sid":"e","pingInterval":25000,"pingTimeout":20000})");
    Receive(R"(40{"sid":"s"})");
    link.sent.clear();
  }

  void Receive(const std::string& frame) { link.OnFrame.Raise(frame); }

  // Runs frames until one more dial is recorded. An hour of game time without one throws, so that
  // a client that stopped retrying cannot hang the test.
  void UntilDialled() {
    for (const auto before = link.dialledAt.size(); link.dialledAt.size() == before; Step()) {
      if (GameTime() > 3600) throw std::runtime_error("the client has given up");
    }
  }

  // `record` is inserted as raw JSON while the token is put in quotes. Doubled braces are fmt's
  // way to write a single one.
  void Answer(const std::string& event, const std::string& record, const std::string& token = "t") {
    Receive(fmt::format(R"(42["{}",{{"accessToken":"{}","userInfo":{}}}])", event, token, record));
  }

  /// The account that was sent last, which a server can hand back as its record.
  std::string LastAccount() const {
    // Searches from the newest frame back and cuts from the first `{` to the last `}`:
    // `42["update_user",{"level":4}]` gives `{"level":4}`. The result is empty when no account was
    // sent since `sent` was last cleared.
    for (auto frame = link.sent.rbegin(); frame != link.sent.rend(); ++frame) {
      if (!frame->starts_with(R"(42["update_user")")) continue;
      return frame->substr(frame->find('{'), frame->rfind('}') - frame->find('{') + 1);
    }
    return "";
  }

  /// Leaves in `link.sent` what the new connection began with.
  void Reconnect() {
    link.OnClosed.Raise("gone");
    UntilDialled();
    Receive(R"(0{"sid":"e"})");
    // Cleared between the two handshake frames: later, it would also remove the account that the
    // client sends on being let in, which LastAccount() reads.
    link.sent.clear();
    Receive(R"(40{"sid":"s"})");
  }

  static void SaveAtLevel(int level) {
    Player().SetLevel(level);
    PlayerPref::Save();
  }

  /// In memory and on disk.
  std::string WholeState() {
    return ToJsonText(Player()) + ToJsonText(Remote()) + folder.Read("prefs.json");
  }

  ScriptedLink& link = GoOnline<ScriptedLink>();
};

TEST_F(Connection, ASecondClientCountsALaunchAndLeavesTheFirstAlone) {
  const ConnectionManager* const first = &Client();
  Create<ConnectionManager>();
  Step();
  EXPECT_EQ(&Client(), first);
  EXPECT_EQ(Remote().LaunchCount, 2);
  EXPECT_TRUE(Client().IsConnected());
  EXPECT_EQ(link.dialledAt.size(), 1u);
}

TEST_F(Connection, HandlersAreBoundOnceAndEndWithUnregisteringOrTheirObject) {
  // `kept` is registered twice and must still hear each event once. `gone` is destroyed without
  // unregistering, so a binding that outlived it would call into freed memory when the frames
  // arrive.
  Listener kept;
  Listener left;
  auto gone = std::make_unique<Listener>();
  for (Listener* listener : {&kept, &kept, &left, gone.get()}) {
    Client().Register(*listener, &Listener::OnLeaderBoard, &Listener::OnChange);
  }
  Client().UnRegister(left);
  gone.reset();
  Receive(R"(42["leader_board",{"type":1}])");
  Receive("41");
  EXPECT_EQ(kept.boards.size(), 1u);
  EXPECT_THAT(kept.changes, ElementsAre(ConnectionEvents::Disconnected));
  EXPECT_THAT(left.boards, IsEmpty());
  EXPECT_THAT(left.changes, IsEmpty());
}

TEST_F(Connection, RetriesGrowWithJitterUpToALimitAndStartOverAfterASuccess) {
  const auto delayAfterLoss = [this] {
    const double lostAt = GameTime();
    link.OnClosed.Raise("refused");
    UntilDialled();
    return link.dialledAt.back() - lostAt;
  };
  std::vector<double> delays;
  // The delay doubles from 1 to 16 seconds and stays there. Each may be off by a quarter, plus a
  // frame because dialling happens on a frame: the third lies within 3 to 5 seconds, give or take
  // that frame.
  for (const double usual : {1, 2, 4, 8, 16, 16, 16}) {
    EXPECT_NEAR(delays.emplace_back(delayAfterLoss()), usual, usual / 4 + kFrame);
  }
  // Both delays are at the limit, so only jitter can separate them; more than two frames apart
  // rules out mere rounding to frames.
  EXPECT_GT(std::abs(delays[5] - delays[6]), 2 * kFrame);
  LetIn();
  // After a success the delay is back at 1 second, at most 1.25 with jitter, and the rest of the
  // margin is for the frame.
  EXPECT_LT(delayAfterLoss(), 1.3);

  // Only the greeting arrives and OnClosed is not raised, so the client has to give up this
  // attempt and dial again by itself.
  Receive(R"(0{"sid":"e"})");
  EXPECT_NO_THROW(UntilDialled()) << "a server that greets but never lets the client in";
}

TEST_F(Connection, LosingTheNetworkIsSignalledOnceAndOnlyWhenItLastsUntilACheck) {
  int signals = 0;
  const Tracked owner;
  Client().OnDisconnect.Subscribe(owner, [&signals] { ++signals; });
  // Returns the running total of signals, so the expected values add up over the calls. A loss of
  // 30 frames ends before a check sees it, while 300 frames of loss still count once. A single
  // frame with a network is enough for the next loss to be signalled anew.
  const auto run = [&](NetworkReachability state, int frames) {
    reachability->state = state;
    Step(frames);
    return signals;
  };
  EXPECT_EQ(run(NetworkReachability::NotReachable, 30), 0);
  EXPECT_EQ(run(NetworkReachability::ViaLocalNetwork, 60), 0);
  EXPECT_EQ(run(NetworkReachability::NotReachable, 300), 1);
  EXPECT_EQ(ConnectionManager::WhyOffline(), "No internet connection");
  EXPECT_EQ(run(NetworkReachability::ViaCarrierData, 1), 1);
  EXPECT_EQ(run(NetworkReachability::NotReachable, 61), 2);
}

TEST_F(Connection, ALostFocusReportsTheBalancesOnlyWhileALevelScreenExists) {
  // Each frame is cut at its first comma, which leaves the event's name and drops the body:
  // `42["game_session",{...}]` becomes `42["game_session"`.
  const auto sentOnBlur = [this] {
    link.sent.clear();
    Stage::Current().Send({.kind = InputEvent::Kind::FocusLost});
    Step();
    std::vector<std::string> events;
    for (const std::string& frame : link.sent) events.push_back(frame.substr(0, frame.find(',')));
    return events;
  };
  const RecordedUi home;
  EXPECT_THAT(sentOnBlur(), ElementsAre(R"(42["game_session")"));

  auto levelScreen = std::make_unique<Tracked>();
  ConnectionManager::SetLevelScreen(*levelScreen);
  EXPECT_THAT(sentOnBlur(), ElementsAre(R"(42["game_session")", R"(42["update_resource")"));

  // Destroying the object is all it takes to end the reports; the client is not told separately.
  levelScreen.reset();
  EXPECT_THAT(sentOnBlur(), ElementsAre(R"(42["game_session")"));
}

TEST_F(Connection, ASessionsAnswerReplacesTheAccountUnlessItOnlyRepeatsAnEarlierSave) {
  Player().DictDecor = DecorMaps{{"0", {{"sofa", 1}}}};
  SaveAtLevel(3);
  Reconnect();
  // The level 3 account that the new connection sent. Level 4 is saved before the answer comes, so
  // an answer equal to `asked` is only an echo: the client keeps level 4 and sends it under a
  // higher sequence.
  const std::string asked = LastAccount();
  SaveAtLevel(4);
  const int sequence = Player().Sequence;
  Answer("init_session", asked);
  EXPECT_EQ(Player().Level, 4);
  EXPECT_EQ(FromJsonText<UserInfo>(LastAccount()).level, 4);
  EXPECT_GT(Player().Sequence, sequence);

  // The same record a second time answers no open request, so it now replaces the account and the
  // level falls to 3.
  Answer("init_session", asked);
  EXPECT_EQ(Player().Level, 3) << "a record that nobody asked for is the server's own doing";

  Reconnect();
  auto repainted = FromJsonText<UserInfo>(LastAccount());
  // Only a count inside the nested map differs from what was sent. That is enough to make the
  // answer a real change, which wins over the save made in the meantime.
  repainted.dictDecor = DecorMaps{{"0", {{"sofa", 2}}}};
  SaveAtLevel(4);
  Answer("init_session", ToJsonText(repainted));
  EXPECT_EQ(Player().DictDecor.OrEmpty(), repainted.dictDecor);
}

TEST_F(Connection, AGuestsProgressIsNeverSentUnderTheTokenOfALogin) {
  // Each of these can make the client send the account. Disconnect() has to stay last, because the
  // rounds before it need a working client.
  const std::pair<const char*, Action> interruptions[] = {
      {"a save", PlayerPref::Save},
      {"a new connection", [this] { Reconnect(); }},
      {"the end", [] { Client().Disconnect(); }}};
  for (const auto& [name, interrupt] : interruptions) {
    SCOPED_TRACE(name);
    Answer("init_session", R"({"level":2,"sequence":900})", "guest");
    link.sent.clear();
    // The member's sequence of 500 is below the guest's 900, yet the login must win: the order of
    // saves says nothing across two accounts.
    Answer("social_login", R"({"level":80,"sequence":500})", "member");
    interrupt();
    EXPECT_EQ(Player().Level, 80);
    // The comma in the pattern keeps a level such as 20 from matching.
    EXPECT_THAT(link.sent, testing::Not(testing::Contains(testing::HasSubstr(R"("level":2,)"))));
  }
}

TEST_F(Connection, ALoginThatOnlyLinksTheAccountKeepsTheSavesAroundIt) {
  SaveAtLevel(3);
  const std::string asked = LastAccount();
  SaveAtLevel(4);
  Answer("social_login", asked);
  SaveAtLevel(5);
  // Repeats the level 3 save after two newer ones, and must not take the player back from level 5.
  Answer("init_session", asked);
  EXPECT_EQ(Player().Level, 5);
}

TEST_F(Connection, ARecordsNumbersBelowZeroAreTakenAsNoneAndTheRestWhole) {
  const std::string record =
      R"({"level":-5,"coin":-1,"diamond":-2147483648,"superUndo":-1,"undo":-1,"shuffle":-1,)"
      R"("currGoldenTile":-1,"frogEventPlayCount":-1,"currentWinStreak":-1,)"
      R"("infinityLifeDuration":-1,"live":-1,"rank":-1,"sequence":-9,)"
      R"("mapIndex":2,"luckyIndex":3,"name":"Bo","timeStartLucky":1800000000000})";
  for (const char* event : {"init_session", "update_user", "social_login", "gift_code"}) {
    SCOPED_TRACE(event);
    log::Reset();
    // Emptied in each round, so that the name can only come from the event under test.
    Remote().UserInfo.reset();
    Receive(fmt::format(R"(42["{}",{{"userInfo":{}}}])", event, record));
    EXPECT_EQ(support::TimesLogged("Dropped"), 0);
    EXPECT_EQ(Remote().UserInfo.value_or(UserInfo()).name, "Bo");
  }
  // Starting above zero shows that a negative number is stored as 0 and not merely skipped.
  Player().Coin = Player().Undo = 5;
  Answer("init_session", record);
  const PlayerPref& player = Player();
  EXPECT_THAT((std::vector{player.Level, player.Coin, player.Diamond, player.SuperUndo, player.Undo,
                           player.Shuffle, player.CurrGoldenTile, player.FrogEventPlayCount,
                           player.CurrentWinStreak, player.InfinityLifeDuration}),
              testing::Each(0));
  EXPECT_EQ(player.CurrentBuidingIndex, 2);
  EXPECT_EQ(player.LuckyIndex, 3);
  EXPECT_EQ(player.TimeStartLucky, 1'800'000'000'000);
  EXPECT_EQ(player.Sequence, -8) << "stored as the server numbered it, and sent as the next";

  SaveAtLevel(3);
  // Id 6 sets the level instead of adding to it: adding -1 to level 3 would give 2, but the result
  // is 0.
  Receive(R"(42["add_item",{"items":[6,-1]}])");
  EXPECT_EQ(Player().Level, 0);
}

TEST_F(Connection, AGrantStopsEachCountAtNoneAndAtTheMostAnIntHolds) {
  constexpr int kMost = INT32_MAX;
  constexpr int kLeast = INT32_MIN;
  Models().MaxLife = 5;
  // Sums stop at the ends of the range instead of overflowing: 2147483646 plus 2147483647 stays at
  // 2147483647, and 3 plus the least int gives 0. Lives (id 7) stop at MaxLife, so 4 plus the most
  // gives 5. A count already above that is not cut down: 7 plus 1 stays 7, and 7 minus 1 gives 6.
  const struct {
    int id, before, amount, after;
  } cases[] = {{1, 0, -1, 0},
               {1, 3, kLeast, 0},
               {1, 3, -1, 2},
               {1, kMost - 1, kMost, kMost},
               {1, kMost, -1, kMost - 1},
               {2, 0, kLeast, 0},
               {2, kMost - 5, 6, kMost},
               {3, 0, -1, 0},
               {3, kMost, kMost, kMost},
               {4, 1, kLeast, 0},
               {4, 0, kMost, kMost},
               {5, 0, -1, 0},
               {5, kMost - 1, 1, kMost},
               {7, 0, -1, 0},
               {7, 2, kLeast, 0},
               {7, 4, kMost, 5},
               {7, 5, -2, 3},
               {7, 7, 1, 7},
               {7, 7, kMost, 7},
               {7, 7, -1, 6}};
  PlayerPref& player = Player();
  // Indexed by item id. Ids 0 and 6 have no counter here, so a case with either would dereference
  // null.
  int* const counts[] = {nullptr,      &player.Coin,      &player.Diamond, &player.Shuffle,
                         &player.Undo, &player.SuperUndo, nullptr,         &player.Life};
  for (const auto& grant : cases) {
    SCOPED_TRACE(fmt::format("id {} from {} by {}", grant.id, grant.before, grant.amount));
    log::Reset();
    *counts[grant.id] = grant.before;
    // Cleared so that a value found after the grant shows that the grant itself started the
    // refill.
    player.TimeStartRefill = 0;
    PlayerPref::Save();
    link.sent.clear();
    Receive(fmt::format(R"(42["add_item",{{"items":[{},{}]}}])", grant.id, grant.amount));
    EXPECT_EQ(support::TimesLogged("Dropped"), 0);
    EXPECT_EQ(*counts[grant.id], grant.after);
    EXPECT_NE(LastAccount(), "") << "saved and sent";
    if (grant.id == 7) {
      EXPECT_EQ(player.TimeStartRefill != 0, grant.after < 5) << "the refill runs below the most";
    }
  }
}

TEST_F(Connection, AGrantOfMoreThan64PairsThatCostASaveIsDroppedWhole) {
  // Each `1,1` pair adds one coin and costs a save, while the `8,1` pairs cost none. The last
  // `8,1` closes the list without a trailing comma, so grant(64, 1000) sends 1065 pairs and still
  // pays 64 coins. With 65 paying pairs not even the first is granted.
  const auto grant = [this](int saved, int skipped) {
    std::string items;
    for (int pair = 0; pair < saved; ++pair) items += "1,1,";
    for (int pair = 0; pair < skipped; ++pair) items += "8,1,";
    Player().Coin = 0;
    PlayerPref::Save();
    link.sent.clear();
    log::Reset();
    Receive(R"(42["add_item",{"items":[)" + items + "8,1]}]");
    EXPECT_EQ(link.sent.size(), static_cast<std::size_t>(Player().Coin)) << "a save each";
    return Player().Coin;
  };
  EXPECT_EQ(grant(64, 1000), 64);
  EXPECT_EQ(support::TimesLogged("Dropped"), 0);
  EXPECT_EQ(grant(65, 0), 0);
  EXPECT_EQ(support::TimesLogged("Dropped"), 1);
}

TEST_F(Connection, AClaimGrantsThePrizeOfTheRanksBucketOrSaysWhyNot) {
  // A bucket's key is the last rank it covers, so rank 7 falls under "10" and gets 100 coins. The
  // bucket of rank 2 is empty, which counts as paid with nothing, while rank 51 lies past the last
  // bucket and is not paid.
  Models().WeekScoreRewardModel.rewards = {
      {"2", {}},
      {"3", {{.amount = 300, .type = GiftType::Coin}}},
      {"10", {{.amount = 100, .type = GiftType::Coin, .giftType = GiftType::Undo}}},
      {"50", {{.amount = 50, .type = GiftType::Coin}}}};
  const struct {
    int rank, status, coins;
    bool paid, closesMail, hidesButton;
    const char* toast = "";
  } cases[] = {{3, 0, 300, true, true, true},
               {7, 0, 100, true, true, true},
               {50, 0, 50, true, true, true},
               {2, 0, 0, true, true, true},
               {51, 0, 0, false, true, true},
               {1, 0, 0, false, false, false},
               {3, 1, 0, false, true, false, "You have received gift before !!!"}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.rank);
    RecordedUi ui;
    // A marker that stays only if the client shows no rewards. It tells an empty prize that was
    // shown from one that never was.
    ui.rewards = {{.amount = -1}};
    Player().Coin = Player().CollectedCoin = 0;
    // The rank is kept in SCWeekReward until a claim pays it, so this message has to come before
    // the claim.
    Receive(fmt::format(R"(42["week_reward",{{"rank":{}}}])", expected.rank));
    Receive(fmt::format(R"(42["claim",{{"status":{}}}])", expected.status));
    EXPECT_EQ(Player().Coin, expected.coins);
    EXPECT_EQ(Player().CollectedCoin, expected.coins);
    EXPECT_EQ(Player().SCWeekReward.has_value(), !expected.paid);
    // What was paid is shown, even when that is nothing.
    EXPECT_EQ(ui.rewards.size() == 1 && ui.rewards[0].amount == -1, !expected.paid);
    EXPECT_EQ(ui.mailOpen, !expected.closesMail);
    EXPECT_EQ(ui.mailButton, !expected.hidesButton);
    EXPECT_EQ(ui.toast, expected.toast);
  }
}

TEST_F(Connection, AnAnalyticsEventReachesItsThreeSinks) {
  Context::Current().Provide<AnalyticsService, FileAnalytics>(folder.Path());
  // Only "play_failed" has a token, so "untracked" must stay out of attribution.jsonl. The
  // analytics file keeps the number 3 as a number, while the server and the attribution file get
  // it as the text "3".
  Models().AdjustModel.event2Tokens = {{"play_failed", "tok"}};
  AnalyticsManager::Instance().Log("play_failed",
                                   {{"level", "12"}, {"remain", 3}, {"playTime", 12.5f}});
  AnalyticsManager::Instance().Log("untracked");
  EXPECT_THAT(link.sent, ElementsAre(R"(42["log",{"level":"12","remain":"3","playTime":"12.5",)"
                                     R"("event":"play_failed"}])"));
  EXPECT_EQ(folder.Read("analytics.jsonl"),
            R"({"time":1804680000000,"event":"play_failed",)"
            R"("parameters":{"level":"12","remain":3,"playTime":12.5}})"
            "\n"
            R"({"time":1804680000000,"event":"untracked","parameters":{}})"
            "\n");
  EXPECT_EQ(folder.Read("attribution.jsonl"),
            R"({"time":1804680000000,"token":"tok",)"
            R"("parameters":{"level":"12","remain":"3","playTime":"12.5"}})"
            "\n");
}

TEST_F(Connection, ABadFrameIsLoggedWithoutItsTokenAndChangesNothing) {
  const auto session = [](const std::string& record) {
    return R"(42["init_session",{"accessToken":"SECRET","userInfo":)" + record + "}]";
  };
  // An object of 50,000 keys, left open so that the frame below can add a last key and close it.
  std::string wide = "{";
  for (int key = 0; key < 50'000; ++key) wide += fmt::format(R"("{}":0,)", key);
  // Broken framing comes first, then bodies that are cut off, wrongly typed, out of range
  // (2147483648 is one above the largest int), too deep, too wide or too long. In the add_item
  // frame the first pair is valid, and still must not be granted once the second fails.
  const std::string frames[] = {
      "",
      "9",
      "42",
      "42{}",
      "42[7]",
      "1x",
      R"(451-["init_session",{}])",
      R"(42/admin,["init_session",{}])",
      R"(42["init_session"])",
      R"(42["init_session",[]])",
      R"(40{"sid":"again"})",
      session(R"({"coin":5)"),
      session(R"({"name":")"
              "\xff"
              R"("})"),
      session(R"({"coin":"5"})"),
      session(R"({"coin":1.5})"),
      session(R"({"coin":2147483648})"),
      session(R"({"coin":1e999})"),
      session(R"({"mapIndex":-1})"),
      session(R"({"timeStartLucky":9000000000000000000})"),
      session(R"({"dictDecor":{"0":[]}})"),
      session(std::string(100'000, '[')),
      session(wide + R"("level":1})"),
      session(R"({"name":")" + std::string(SocketLink::kLargestFrame, 'x') + R"("})"),
      R"(42["add_item",{"items":[2,5,1,"5"]}])",
      R"(42["week_reward",{"rank":0}])"};
  // Taken once for the whole list, as no frame may change anything; a difference stops the test
  // because the later rounds would all fail with it.
  const std::string before = WholeState();
  for (const std::string& frame : frames) {
    SCOPED_TRACE(frame.substr(0, 100));
    log::Reset();
    Receive(frame);
    EXPECT_EQ(support::TimesLogged("Dropped"), 1);
    EXPECT_EQ(support::TimesLogged("SECRET"), 0);
    ASSERT_EQ(WholeState(), before);
  }
  EXPECT_FALSE(Player().SCWeekReward);
  EXPECT_TRUE(Client().IsConnected());
  EXPECT_THAT(link.sent, IsEmpty());
}

TEST_F(Connection, MutatedFramesAreEitherTakenWholeOrDropped) {
  const std::string record =
      R"("userInfo":{"level":7,"coin":90,"name":"Bo","dictDecor":{"0":{"sofa":1}},)"
      R"("dictWeekScore":{"5":2},"timeStartLucky":1800000000000,"sequence":9})";
  // Valid frames from which the mutations start, so that many damaged ones still get past the
  // outer checks and reach the handling of the bodies.
  const std::string sound[] = {
      R"(42["init_session",{"accessToken":"t",)" + record + "}]",
      R"(42["update_user",{)" + record + "}]",
      R"(42["social_login",{)" + record + "}]",
      R"(42["social_logout",{)" + record + "}]",
      R"(42["gift_code",{"status":0,"msg":"no",)" + record + "}]",
      R"(42["leader_board",{"type":1,"userInfos":[{"rank":1,"dictWeekScore":{"5":2}}]}])",
      R"(42["add_item",{"items":[1,50,6,3,7,1,3,2]}])",
      R"(42["user_property",{"userId":"u","keys":["a"],"values":["b"]}])",
      R"(42["game_session",{"id":"p"}])",
      R"(42["week_reward",{"rank":4,"type":0}])",
      R"(42["claim",{"status":0,"type":0}])",
      R"(0{"sid":"e","pingInterval":25000,"pingTimeout":20000})"};
  const std::string splinters[] = {"-",    "0", "999999999", "e99", ".5", "null", "\"", "\\",
                                   "\xc3", "[", "]",         "{",   "}",  ",",    ":",  ""};
  const RecordedUi ui;
  Listener listener;
  Client().Register(listener, &Listener::OnLeaderBoard);
  Random random(5);
  int dropped = 0;
  int taken = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string frame = sound[random.Next(std::size(sound))];
    for (int edits = random.Range(1, 3); edits > 0; --edits) {
      const int at = random.Next(static_cast<int>(frame.size()));
      const int length = random.Next(3);
      // Overwrites up to two characters with a splinter. A length of 0 inserts, and the empty
      // splinter deletes. `at` lies inside the frame, and replace() shortens a length that runs
      // past its end.
      frame.replace(at, length, splinters[random.Next(std::size(splinters))]);
    }
    SCOPED_TRACE(frame);
    const std::string before = WholeState();
    log::Reset();
    Receive(frame);
    ASSERT_EQ(log::Count(log::Level::Error), 0);
    if (support::TimesLogged("Dropped") > 0) {
      ++dropped;
      ASSERT_EQ(WholeState(), before);
    } else {
      // Counts only frames that changed the state; one that was accepted without effect adds to
      // neither total.
      taken += WholeState() != before;
    }
    ASSERT_GE(std::min({Player().Coin, Player().Level, Player().Life, Player().Shuffle}), 0);
    // A mutated frame can also end the connection. The client must then dial again by itself and
    // be let in before the next round.
    if (Client().IsConnected()) continue;
    UntilDialled();
    LetIn();
  }
  // Without these floors the test could pass with mutations that were nearly all harmless or
  // nearly all rejected.
  EXPECT_GT(dropped, 1000);
  EXPECT_GT(taken, 100);
}

}  // namespace
}  // namespace pellora
