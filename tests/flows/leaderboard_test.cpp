/*
 * Plays the leaderboards and the weekly prize through the running game, starting at the home page.
 * A board gets its rows either from the local server, when a tab is opened, or from a frame that
 * the test raises on the link through Answer. Rows then collects what is on show from top to
 * bottom, and the readers of names and plates build on it. The board has to be open first, since
 * the list is looked up in the scene.
 */
#include "engine/rig/rig.h"
#include "engine/ui/scroll_view.h"
#include "flows/flow_test.h"
#include "home/leaderboard/leaderboard_item.h"
#include "local_server/local_link.h"
#include "platform/social/social_network.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/network/connection_manager.h"
#include "state/prefs/player_pref.h"
#include "state/prefs/remote_pref.h"

namespace pellora {
namespace {

using testing::ElementsAre;

constexpr double kWeek = 7 * 24 * 60 * 60;

// Ranks run from 1, so Players(3) gives P1, P2 and P3 in that order. Players(0) gives an empty
// list, which Answer sends as a list.
std::vector<UserInfo> Players(int count) {
  std::vector<UserInfo> players;
  for (int rank = 1; rank <= count; ++rank) {
    players.push_back({.country = "se", .name = "P" + std::to_string(rank), .rank = rank});
  }
  return players;
}

class LeaderboardFlow : public FlowTest {
 protected:
  void SetUp() override {
    LaunchToHome([](PlayerPref& player) {
      player.Level = 17;
      player.HasShowDecorTut = true;
    });
  }

  static local_server::LocalLink& Link() {
    // The cast is unchecked, so it holds only while the registered SocketLink is a LocalLink.
    return static_cast<local_server::LocalLink&>(Service<SocketLink>());
  }

  void Open(std::string_view button) {
    Tap(button);
    Wait(0.5);
  }

  /// As if the server had sent it.
  void Answer(int type, std::optional<std::vector<UserInfo>> users) {
    // With nullopt the board carries no list, while an empty vector is a list of nobody. The test
    // of board lengths depends on the difference: the first keeps the rows on show, the second
    // clears them.
    const SCLeaderBoard board{.userInfos = std::move(users), .type = type};
    Link().OnFrame.Raise(R"(42["leader_board",)" + ToJsonText(board) + "]");
    driver().Step();
  }

  void ScoreStreak(int streak) {
    ConnectionManager::Instance->Send(CSWeekScore{.currWinStreak = streak});
    Wait(0.1);
  }

  /// From the top of the list down.
  std::vector<Object*> Rows() {
    std::vector<Object*> rows;
    for (auto* item : Get<ScrollView>("list").Content().GetAllInChildren<LeaderboardItem>()) {
      if (item->IsActiveAndEnabled()) rows.push_back(&item->object());
    }
    // Child order need not be the order on screen, so rows are sorted by height. Rows at y 0, -100
    // and -200 come out in that order.
    std::sort(rows.begin(), rows.end(), [](const Object* a, const Object* b) {
      return a->anchoredPosition.y > b->anchoredPosition.y;
    });
    return rows;
  }

  // Gives "hidden" for a text switched off by itself or through a parent, so one comparison covers
  // both wording and visibility. The part has to exist under the row.
  static std::string Read(const Object* row, std::string_view part) {
    const Object& text = *row->Find(part);
    return text.ActiveInTree() ? text.Get<Text>()->GetText() : "hidden";
  }

  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Object* row : Rows()) names.push_back(Read(row, "displayName"));
    return names;
  }

  // Gives the topmost row of that name. Stop must not return, as nothing follows it. The caller is
  // a default argument so that the failure can point at the test's own line.
  const Object& RowOf(const std::string& name, Caller caller = Caller::current()) {
    for (const Object* row : Rows()) {
      if (Read(row, "displayName") == name) return *row;
    }
    Stop("no row of " + name, caller);
  }

  /// Whether every row on show is one of the list's.
  bool OnlyListRowsShown() {
    // Counting from the list's parent takes in a row pinned beside the list. With 50 rows inside
    // and one beside, 51 is compared with the 50 of Rows and the answer is false.
    std::size_t shown = 0;
    for (auto* item : Find("list").Parent()->GetAllInChildren<LeaderboardItem>()) {
      shown += item->IsActiveAndEnabled();
    }
    return shown == Rows().size();
  }

  static Sprite PlateOf(const Object& row) { return row.Find("plate")->Get<Image>()->sprite; }
};

TEST_F(LeaderboardFlow, EachTabShowsItsOwnBoardWithThePlayerAmongTheRest) {
  const std::string me = RemotePref::Instance().UserInfo.value().name.value();
  Open("BtnLeaderboard");
  Shot("leaderboard_world");
  EXPECT_FALSE(Shown("UserInfoUI"));
  const std::vector<std::string> world = Names();
  EXPECT_GE(world.size(), 50u);
  EXPECT_TRUE(OnlyListRowsShown()) << "the server's own row for the player is not pinned";
  EXPECT_EQ(PlateOf(RowOf(me)), LoadSprite("leaderboard/row")) << "nor set off in the list";

  TapOutside();
  Open("btnCountry");
  EXPECT_LT(Rows().size(), world.size());
  for (const Object* row : Rows()) {
    EXPECT_EQ(row->Find("avatar")->Get<Image>()->sprite, LoadSprite("flags/us"));
  }
  Open("btnFriends");
  EXPECT_THAT(Names(), ElementsAre(me));

  Service<SocialNetwork>().LogIn({}, Find("DialogLeaderboard"), [](const SocialResult&) {});
  Tap("LoginSheet/btnConfirm");
  // The friends tab is already open, so going to the world and back makes it open anew after the
  // login.
  Open("btnWorld");
  EXPECT_EQ(Names(), world);
  Open("btnFriends");
  Shot("leaderboard_friends");
  EXPECT_THAT(Names(), testing::Contains("Ivy Chen"));

  Link().Cut();
  Open("btnWorld");
  EXPECT_EQ(Names(), world) << "kept while there is no connection";
  Tap("DialogLeaderboard/btnClose");
  Until("UserInfoUI");
}

TEST_F(LeaderboardFlow, ABoardOfAnyLengthShowsExactlyItsRows) {
  Open("BtnLeaderboard");
  Answer(CSLeaderBoard::TAB1, Players(1000));
  ASSERT_EQ(Rows().size(), 1000u);
  Swipe("list", {0, -300});
  EXPECT_GT(Get<ScrollView>("list").Offset(), 200);
  Get<ScrollView>("list").SetNormalizedPosition(1);
  Wait(0.1);
  Shot("leaderboard_thousand");
  EXPECT_EQ(Read(Rows().back(), "rankNo"), "1000");
  EXPECT_NEAR(Rows().back()->OnCanvas().Bounds().min.y, Find("list").OnCanvas().Bounds().min.y, 20);

  // Only the first of these may change what is shown: the second is for a tab that is not open,
  // and the third has no list. Going from 1000 rows to 2 must also bring the offset back to 0.
  Answer(CSLeaderBoard::TAB1, Players(2));
  Answer(CSLeaderBoard::TAB2, Players(3));
  Answer(CSLeaderBoard::TAB1, std::nullopt);
  Wait(1);
  EXPECT_THAT(Names(), ElementsAre("P1", "P2"));
  EXPECT_EQ(Get<ScrollView>("list").Offset(), 0);

  Answer(CSLeaderBoard::TAB1, Players(0));
  Shot("leaderboard_empty");
  EXPECT_THAT(Rows(), testing::IsEmpty());
  EXPECT_TRUE(ShowsText("Nobody is on this board yet."));
  EXPECT_FALSE(ShowsText("Your rank")) << "nothing would come to keep that promise";

  // The player's own rows, which the server may add, are not the board's, however they are written.
  Link().OnFrame.Raise(R"(42["leader_board",{"type":0,"userInfos":[{"name":"Ann","rank":4}],)"
                       R"("myRanks":[{"name":"Ann","rank":4},{"name":"Me","rank":"none"}]}])");
  driver().Step();
  EXPECT_THAT(Names(), ElementsAre("Ann"));
  EXPECT_TRUE(OnlyListRowsShown());
  EXPECT_EQ(PlateOf(RowOf("Ann")), LoadSprite("leaderboard/row"));
}

TEST_F(LeaderboardFlow, OddRowsStayWithinTheirPlaces) {
  Open("BtnLeaderboard");
  // Rows appear in the order sent, not by rank, so the indexes below count along this list: 4 is
  // the row with rank 0, and 5 the one with rank -7.
  Answer(CSLeaderBoard::TAB1,
         std::vector<UserInfo>{
             {.rank = 1},
             {.country = "../ui/panel", .name = std::string(5000, 'W'), .rank = 2},
             {.country = "GR", .name = "Ελένη Дарья", .rank = 3},
             {.country = "jp", .name = "さくら 李 하늘", .rank = 4},
             {.country = "eg", .name = "ليلى", .rank = 0},
             {.name = "\none\ntwo <sprite=icons/coin>", .rank = -7},
             {.name = "Max", .dictWeekScore = {{{"1", INT32_MAX}, {"2", 0}}}, .rank = INT32_MAX}});
  Shot("leaderboard_odd_names");
  ASSERT_EQ(Rows().size(), 7u);
  EXPECT_EQ(Names()[0], "Player");
  EXPECT_EQ(Names()[5], "one two <sprite=icons/coin>");
  EXPECT_EQ(Rows()[1]->Find("avatar")->Get<Image>()->sprite, LoadSprite("flags/unknown"));
  EXPECT_FALSE(Rows()[4]->Find("medal")->ActiveSelf());
  for (const Object* row : Rows()) {
    for (const char* part : {"displayName", "level", "rankNo"}) {
      Object& text = *row->Find(part);
      EXPECT_LE(text.Get<Text>()->Layout().bounds.Width(), text.Size().x + 1) << Read(row, part);
    }
  }
}

TEST_F(LeaderboardFlow, AChestShowsThePrizeOfItsRankForAMoment) {
  // This refers to the live configuration, so the rows read the prizes set here. A key also serves
  // ranks before it: rank 4 is expected to show the 200 coins of key 10, not the prize of key 3.
  auto& prizes = RemoteConfigManager::Instance().WeekScoreRewardModel.rewards;
  prizes["3"] = {{.amount = 400, .giftType = GiftType::Coin},
                 {.amount = 2, .giftType = GiftType::Shuffle},
                 {.amount = 1800, .giftType = GiftType::InfinityLive}};
  prizes["10"] = {{.amount = 200, .giftType = GiftType::Coin}};
  const auto prize = [](const Object* row) {
    return std::vector{Read(row, "txtCoinAmount"), Read(row, "txtBoosterAmount"),
                       Read(row, "txtInfinityLife")};
  };
  Open("BtnLeaderboard");
  Answer(CSLeaderBoard::TAB1, {{{.rank = 3}}});
  const Object* const row = Rows().at(0);
  Tap(*row->Find("BtnChestInfo"));
  Wait(0.6);
  Shot("leaderboard_prize");
  // The infinite life is set in seconds and shown in minutes: 1800 / 60 gives 30:00.
  EXPECT_THAT(prize(row), ElementsAre("400", "2", "30:00"));

  // The same row, rewritten for another rank.
  Answer(CSLeaderBoard::TAB1, {{{.rank = 4}}});
  // Rewriting the row has to close the pop-over, which was opened for rank 3.
  EXPECT_FALSE(Shown("popOver"));
  EXPECT_EQ(Read(row, "rankNo"), "4");
  EXPECT_EQ(row->GetInChildren<Rig>()->Skin(), "Chest4");
  Tap(*row->Find("BtnChestInfo"));
  EXPECT_THAT(prize(row), ElementsAre("200", "hidden", "hidden"));
  UntilGone("popOver", 3);

  Answer(CSLeaderBoard::TAB1, {{{.rank = 51}}});
  EXPECT_FALSE(Shown("BtnChestInfo"));
}

TEST_F(LeaderboardFlow, TheWeeklyBoardShowsEachWeeksScoreAndExplainsItself) {
  const std::string me = RemotePref::Instance().UserInfo.value().name.value();
  ScoreStreak(14);
  Open("btnWinStreak");
  Shot("weekly_board");
  EXPECT_EQ(Read(&RowOf(me), "level"), "14");
  EXPECT_TRUE(OnlyListRowsShown());
  // A one-row answer for the week that is not open must leave the rows alone. The same is tried
  // the other way round after the switch.
  Answer(CSLeaderBoard::LAST_WEEK, Players(1));
  EXPECT_GT(Rows().size(), 1u);
  Open("btnLastWeek");
  EXPECT_EQ(Read(&RowOf(me), "level"), "0");
  Answer(CSLeaderBoard::THIS_WEEK, Players(1));
  EXPECT_GT(Rows().size(), 1u);

  // The second showing proves that the dialog starts afresh, with the tap out of reach at first
  // and working 2 seconds later.
  for (int showing = 0; showing < 2; ++showing) {
    Open("btnInfo");
    EXPECT_FALSE(Reachable("btnTap"));
    Wait(2);
    Shot("weekly_info");
    Tap("DialogWeekScoreInfo/btnTap");
    EXPECT_FALSE(Shown("DialogWeekScoreInfo"));
  }
}

TEST_F(LeaderboardFlow, APrizeAnnouncedOnTheHomePageBringsItsMailAtOnce) {
  // A prize of nothing is paid all the same, and leaves home as it was.
  RemoteConfigManager::Instance().WeekScoreRewardModel.rewards["2"].clear();
  Link().OnFrame.Raise(R"(42["week_reward",{"rank":2}])");
  Until("BtnMail");
  Link().OnFrame.Raise(R"(42["claim",{"status":0}])");
  Wait(0.5);
  EXPECT_FALSE(Player().SCWeekReward);
  EXPECT_FALSE(Shown("BtnMail") || Shown("DialogReward"));
  EXPECT_EQ(GameController::Instance->state, GameState::Lobby);

  // A rank without a prize is never granted, and so stays held.
  Link().OnFrame.Raise(R"(42["week_reward",{"rank":51}])");
  Until("BtnMail");
  Link().OnFrame.Raise(R"(42["claim",{"status":0}])");
  Wait(0.1);
  EXPECT_FALSE(Shown("BtnMail"));
  EXPECT_TRUE(Player().SCWeekReward);
}

TEST_F(LeaderboardFlow, TheWeeklyPrizeWaitsUntilItIsClaimedAndIsPaidOnce) {
  ScoreStreak(99);
  EXPECT_FALSE(Shown("BtnMail"));
  Relaunch(kWeek);
  const int coins = Player().Coin;
  const int superUndos = Player().SuperUndo;
  Open("BtnMail");
  Shot("prize_mail");
  // The claim cannot reach the server now, so nothing may be paid, and the mail has to be there
  // again after the relaunch.
  Link().Cut();
  Tap("DialogMail/btnClaim");
  UntilText("Could not connect to server");
  UntilGone("DialogMail");
  EXPECT_EQ(Player().Coin, coins);

  Relaunch();
  Tap("BtnMail");
  // Two taps must still pay once: the coins rise by 1000, not 2000, and are already saved when the
  // dialog shows.
  DoubleTap("DialogMail/btnClaim");
  Until("DialogReward");
  EXPECT_EQ(SavedPlayer().Coin, coins + 1000);
  EXPECT_FALSE(Shown("BtnMail") || Shown("DialogMail"));
  UntilGone("DialogReward");
  EXPECT_EQ(Player().CollectedCoin, 0) << "the next arrival would present it";

  ConnectionManager::Instance->Send(CSWeekRewardGift{});
  UntilText("You have received gift before !!!");
  Relaunch();
  EXPECT_FALSE(Shown("BtnMail"));
  EXPECT_EQ(Player().Coin, coins + 1000);
  EXPECT_EQ(Player().SuperUndo, superUndos + 3);
}

}  // namespace
}  // namespace pellora
