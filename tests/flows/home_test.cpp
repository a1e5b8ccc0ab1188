/*
 * Walks through the home scene: its pages and tabs, side buttons, top bar, offers and the way into
 * a level and back. The tests launch at a chosen level, then often change the running player or
 * the remote models directly and arrive at the home page again, since that is when much of it is
 * brought up to date. An arrival also presents what was won, in a fixed order, and the game's
 * state tells whether that is still going on. Whatever has to outlast the session is checked in
 * the save or after a relaunch.
 */
#include <fmt/core.h>

#include "engine/core/context.h"
#include "engine/scene/stage.h"
#include "flows/flow_test.h"
#include "foundation/constants.h"
#include "home/bars/user_info_ui.h"
#include "home/collection/collection_page.h"
#include "home/daily/daily_page.h"
#include "home/decoration/taviq_page.h"
#include "home/gui_manager.h"
#include "home/home_page/home_page.h"
#include "platform/social/social_network.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

// A level high enough for the side buttons that are still closed at level 1.
constexpr int kEverythingOpen = 31;
constexpr double kDay = 24 * 60 * 60;

/// Ends every share and invite at once, with `answer`.
class ScriptedNetwork : public SocialNetwork {
 public:
  // Left at its default, it stands for a share or invite that went through.
  SocialResult answer;
  std::vector<Invitation> invitations;

  // Calls back before it returns, so the outcome is there as soon as the tap has been handled.
  void ShareLink(const SharedLink&, const Tracked&, Callback done) override { done(answer); }
  void AppRequest(const Invitation& invitation, const Tracked&, Callback done) override {
    invitations.push_back(invitation);
    done(answer);
  }

  // The rest does just enough to satisfy the interface: it reports itself ready, has nobody logged
  // in, and never calls back from `LogIn` or `Get`.
  bool IsInitialized() const override { return true; }
  void Init() override {}
  void ActivateApp() override {}
  std::optional<SocialAccessToken> CurrentAccessToken() const override { return {}; }
  void LogIn(const std::vector<std::string>&, const Tracked&, Callback) override {}
  void LogOut() override {}
  std::string GraphAddress() const override { return {}; }
  void Get(const std::string&, const Tracked&, Callback) override {}
};

class HomeFlow : public FlowTest {
 protected:
  void LaunchAt(int level, const Preparation& prepare = {}) {
    LaunchToHome([&](PlayerPref& player) {
      player.Level = level;
      // Runs after the level is set, so a test can still override it.
      if (prepare) prepare(player);
    });
  }

  static GUIManager& Ui() { return *GUIManager::Instance; }
  static RemoteConfigManager& Models() { return RemoteConfigManager::Instance(); }

  /// Once the pages have come to rest, only that page is active and only its tab is selected.
  void ExpectPage(int page) {
    constexpr const char* kPages[] = {"TaviqPage", "HomePage", "DailyPage", "CollectionPage"};
    constexpr const char* kTabs[] = {"TabDecor", "TabHome", "TabDaily", "TabCollection"};
    Wait(1);
    for (int i = 0; i < 4; ++i) {
      // Page numbers start at 1 while the arrays start at 0. Checking all four also proves that
      // the page just left has been switched off.
      EXPECT_EQ(Shown(kPages[i]), i + 1 == page) << kPages[i];
      EXPECT_EQ(Shown(std::string(kTabs[i]) + "/BG"), i + 1 == page) << kTabs[i];
    }
  }

  // Goes to another page and back, which the home page treats as a new arrival: it updates its
  // buttons and presents winnings and offers.
  void ArriveAgain() {
    Tap("TabCollection");
    Wait(1);
    Tap("TabHome");
    Wait(1);
  }

  // Enters a level through the UI manager and leaves it unplayed. A date opens that day's puzzle,
  // an empty value the ordinary level. The state and the bars must change on the way in and be
  // restored on the way out.
  void EnterAndLeave(std::optional<Date> daily) {
    Ui().ShowGame(daily);
    Wait(3);
    EXPECT_EQ(GameController::Instance->state, GameState::Puzzle);
    EXPECT_FALSE(Shown("NavigationBar") || Shown("UserInfoUI"));
    Ui().HideGame(false);
    Wait(3);
    EXPECT_EQ(GameController::Instance->state, GameState::Lobby);
    EXPECT_TRUE(Reachable("UserInfoUI/btnSetting"));
  }
};

TEST_F(HomeFlow, PagesTurnByTabAndBySwipeAndTheBarFollows) {
  LaunchAt(1);
  ExpectPage(PageIndex::Home);
  // Other screens reach pages that have not been shown yet.
  EXPECT_TRUE(TaviqPage::Instance && HomePage::Instance && DailyPage::Instance &&
              CollectionPage::Instance);
  // The save holds the last level done, so the button names the one after it.
  EXPECT_EQ(TextOf("HomePage/BtnPlay"), "Level 2");
  Shot("home_beginner");

  Tap("TabCollection");
  ExpectPage(PageIndex::Collection);
  Tap("TabHome");
  ExpectPage(PageIndex::Home);
  // Moving the finger to the left brings in the page on the right.
  Swipe("HomePage", {-300, 0});
  ExpectPage(PageIndex::Daily);
}

TEST_F(HomeFlow, SideButtonsOpenWithTheLevelAndLeaveNoGaps) {
  LaunchAt(1);
  for (const char* closed : {"BtnGoldReserve", "BtnLucky", "BtnLeaderboard", "BtnShare",
                             "BtnInvite", "BtnMail", "btnWinStreak", "btnFrog", "DEBUG"}) {
    EXPECT_FALSE(Shown(closed)) << closed;
  }
  // At level 1 this is the first button in the column. Its place is noted to show later that
  // another button moves up into it.
  const Vec2 topPlace = Find("BtnRemoveAd").WorldPosition();

  Player().Level = kEverythingOpen;
  Player().GoldReverse = 480;
  Player().SCWeekReward.emplace();
  // Changing the player does not open the buttons by itself; the next arrival does.
  ArriveAgain();
  for (const char* open : {"BtnGoldReserve", "BtnLucky", "BtnLeaderboard", "BtnShare", "BtnInvite",
                           "BtnMail", "BtnRemoveAd"}) {
    EXPECT_TRUE(Reachable(open)) << open;
  }
  // The column closes up: the gold reserve now stands exactly where the ad button stood.
  EXPECT_EQ(Find("BtnGoldReserve").WorldPosition(), topPlace);
  EXPECT_EQ(TextOf("BtnGoldReserve"), "480");
  Shot("home");

  Tap("BtnRemoveAd");
  UntilGone("BtnRemoveAd");
  EXPECT_TRUE(SavedPlayer().NoAdsPurchased);
}

TEST_F(HomeFlow, TheDailyBadgeShowsWhileTodaysPuzzleIsUnsolved) {
  // The date is that of `kStart`, so today's puzzle counts as solved at the first launch and a new
  // one is waiting a day later.
  LaunchAt(kEverythingOpen,
           [](PlayerPref& player) { player.DailyQuestCompleted = {{"2027-03-10"}}; });
  EXPECT_FALSE(Shown("TabDaily/notify"));
  Relaunch(kDay);
  EXPECT_TRUE(Shown("TabDaily/notify"));
  // Below the level that opens the daily puzzles there is nothing to announce. Coming back from a
  // level updates the badge.
  Player().Level = 1;
  EnterAndLeave({});
  EXPECT_FALSE(Shown("TabDaily/notify"));
}

TEST_F(HomeFlow, ALevelReturnsToThePageThatSuitsIt) {
  LaunchAt(kEverythingOpen);
  Tap("TabDaily");
  EnterAndLeave(WallClock().Today());
  ExpectPage(PageIndex::Daily);
  EnterAndLeave({});
  ExpectPage(PageIndex::Home);
  // From this level on, leaving an ordinary level leads to the decoration page instead of the home
  // page.
  Player().Level = Models().PlayOnModel.StartLevelHideContinue;
  EnterAndLeave({});
  ExpectPage(PageIndex::Decor);
}

TEST_F(HomeFlow, PlayNeedsALifeOrInfinityLife) {
  LaunchAt(1);
  Player().DecreaseLives(Player().Life);
  Tap("HomePage/BtnPlay");
  EXPECT_TRUE(Shown("DialogMoreLives"));
  EXPECT_EQ(GameController::Instance->state, GameState::Lobby);

  AppUtils::GrantReward({.type = GiftType::InfinityLive, .amount = 600}, {});
  // The relaunch reads the save from disk, so the gift has to be written first.
  Player().Save();
  Relaunch();
  Wait(4);
  EXPECT_TRUE(Ui().userInfoUI->IsInfinityLife());
  Shot("home_infinity_life");
  Tap("HomePage/BtnPlay");
  EXPECT_EQ(GameController::Instance->state, GameState::Puzzle);
}

TEST_F(HomeFlow, ThePiggyBankOffersItselfAtTheStartAndAtEveryThirdArrival) {
  SetRemote(R"({"piggy_bank_data_model": {
    "enabled": true, "showAtSessionStartIfItIsPurchasable": true,
    "showAtLobbyIfItIsPurchasable": true, "showAtLobbyFrequency": 3,
    "piggyBankProgressPoints": [{"order": 0, "coinAmount": 0}, {"order": 1, "coinAmount": 1000},
                                {"order": 2, "coinAmount": 2000}],
    "piggyBankInAppModel": {"id": "piggy_bank", "inAppType": 3, "price": "1.99"}}})");
  // 1500 lies between the points at 1000 and 2000, so there is something to buy.
  LaunchAt(kEverythingOpen, [](PlayerPref& player) { player.GoldReverse = 1500; });
  // Tells whether the offer was made and closes it in any case, so the next check cannot mistake
  // the old dialog for a new one.
  const auto takeOffer = [this] {
    const bool offered = Shown("DialogGoldReserve");
    Ui().dialogGoldReserve->SetActive(false);
    return offered;
  };
  EXPECT_TRUE(takeOffer());
  ArriveAgain();
  EXPECT_FALSE(takeOffer());

  // A swipe is an arrival too.
  Tap("TabDaily");
  Wait(1);
  const Vec2 screen = Stage::Current().canvas.screenSize;
  // A drag to the right across most of the width turns from the daily page back to home. With the
  // launch as the first arrival, this is the third, at which the offer is due again.
  driver().Drag(screen * Vec2{0.14f, 0.86f}, screen * Vec2{0.83f, 0.86f});
  Wait(1);
  EXPECT_TRUE(takeOffer());
}

TEST_F(HomeFlow, AnArrivalPresentsGoldenTilesThenWinningsThenThePiggyBank) {
  LaunchAt(kEverythingOpen);
  // Makes the offer due at each arrival, so its place in the order can be seen at once.
  Models().PiggyBankDataModel.showAtLobbyFrequency = 1;
  Player().GoldReverse = 1500;
  Player().CollectedGoldenTile = 2;
  AppUtils::GrantReward({.type = GiftType::Coin, .amount = 40}, {.countCollected = true});
  // Read after the grant, which has already added the 40 coins. The arrival only shows them, so
  // the balance must be the same at the end.
  const int coins = Player().Coin;
  ArriveAgain();

  EXPECT_TRUE(Shown("DialogReward"));
  EXPECT_EQ(SavedPlayer().CurrGoldenTile, 2);
  UntilGone("DialogReward");
  // The coins are still waiting to be presented while the golden tiles have been handed over.
  EXPECT_EQ(Player().CollectedCoin, 40) << "the quest's bar comes first";
  EXPECT_FALSE(Reachable("HomePage/BtnPlay")) << "the rest would play over a level";

  // This is the second showing of the same dialog, now for the coins. The piggy bank may only
  // follow once it has closed.
  Until("DialogReward");
  EXPECT_FALSE(Shown("DialogGoldReserve"));
  Until("DialogGoldReserve");
  EXPECT_FALSE(Shown("DialogReward"));
  EXPECT_EQ(Player().Coin, coins);
  EXPECT_EQ(Player().CurrGoldenTile, 2);
  EXPECT_TRUE(Shown("topBarLayer/UserInfoUI"));
}

TEST_F(HomeFlow, OnlyAShareOrInviteThatWentThroughPaysAndOnlyOnceADay) {
  LaunchAt(kEverythingOpen);
  // Replaces the network of the running game, so it has to come after the launch.
  auto& network = Context::Current().Provide<SocialNetwork, ScriptedNetwork>();
  const int before = Player().Coin;

  // A cancelled result, one with an error and one with nothing but an id: none may pay or count.
  // The message belongs to sharing alone, and a result with an id does not bring it up.
  for (const SocialResult& unpaid :
       {SocialResult{.cancelled = true}, SocialResult{.error = "down"}, SocialResult{.id = "7"}}) {
    network.answer = unpaid;
    Tap("BtnInvite");
    EXPECT_FALSE(ShowsText("Cancelled"));
    Tap("BtnShare");
    Wait(0.5);
    EXPECT_EQ(ShowsText("Cancelled"), unpaid.id.empty());
    Wait(3);
    EXPECT_EQ(Player().Coin, before);
    EXPECT_EQ(Player().InviteFBCount + Player().ShareFBCount, 0);
  }

  network.answer = {};
  DoubleTap("BtnInvite");
  Tap("BtnShare");
  // One invite and one share at the same price each. The second tap of the double tap earns
  // nothing.
  EXPECT_EQ(SavedPlayer().Coin, before + 2 * Models().ShareFBModel.coinPerShare);
  const Invitation& sent = network.invitations.back();
  EXPECT_EQ(std::tuple(sent.message, sent.data, sent.title),
            std::tuple("Play with me!!!", "Pellora", "Pellora"));
  // The same day both buttons stay away even after a restart; a day later they are back.
  Relaunch();
  EXPECT_FALSE(Shown("BtnShare") || Shown("BtnInvite"));
  Relaunch(kDay);
  EXPECT_TRUE(Shown("BtnShare") && Shown("BtnInvite"));
}

TEST_F(HomeFlow, AnInvitationIsHeadedWithTheGamesName) {
  LaunchAt(kEverythingOpen);
  // No scripted network here, so the platform's own sheet opens and its text can be read.
  // Cancelling it must not count as an invite.
  Tap("BtnInvite");
  Until("InviteSheet");
  Wait(0.4);
  Shot("social_invite");
  EXPECT_EQ(TextOf("InviteSheet/title"), "Pellora");
  EXPECT_TRUE(ShowsText("Play with me!!!"));
  Tap("InviteSheet/btnCancel");
  UntilGone("InviteSheet");
  EXPECT_EQ(Player().InviteFBCount, 0);
}

TEST_F(HomeFlow, ACounterEndsOnTheBalanceEvenWhenThatChangesMidCount) {
  LaunchAt(1, [](PlayerPref& player) { player.Coin = 100; });
  // The balance changes at once, while the counter needs its own call to run from 100 up to 1000
  // in a second.
  Player().AddCoin(900);
  Ui().UpdateCoin(900, 1);
  Wait(0.3);
  EXPECT_THAT(std::stoi(TextOf("UserInfoUI/btnCoin")),
              testing::AllOf(testing::Gt(100), testing::Lt(1000)));
  // Takes coins away while the counter is still running. It must end on the real balance of 750,
  // not on the 1000 it set out for.
  Player().AddCoin(-250);
  Wait(1);
  EXPECT_EQ(TextOf("UserInfoUI/btnCoin"), "750");
}

TEST_F(HomeFlow, TheTopBarOpensItsDialogsOnlyWhenItMay) {
  LaunchAt(1);
  Tap("UserInfoUI/btnHeart");
  EXPECT_FALSE(Shown("DialogMoreLives")) << "lives are full";

  // Stands in for an arrival that is still presenting gifts, during which the shop must not open.
  GameController::Instance->state = GameState::HomeGift;
  Tap("UserInfoUI/btnCoin");
  EXPECT_FALSE(Shown("DialogIAP"));

  GameController::Instance->state = GameState::Lobby;
  // One life short, so the heart has something to offer this time.
  Player().DecreaseLives(1);
  Tap("UserInfoUI/btnCoin");
  EXPECT_TRUE(Shown("DialogIAP"));
  EXPECT_FALSE(Shown("UserInfoUI/btnDiamond") || Shown("UserInfoUI/btnSetting"));
  Tap("UserInfoUI/btnHeart");
  // The later sibling is drawn on top, so the lives dialog must come after the shop that is
  // already open.
  EXPECT_GT(Find("DialogMoreLives").SiblingIndex(), Find("DialogIAP").SiblingIndex());
}

TEST_F(HomeFlow, TheDebugPanelChangesTheSave) {
  LaunchAt(kEverythingOpen);
  const PlayerPref before = SavedPlayer();
  // The panel is hidden, and the flow's own `Find` sees only what is shown; it is therefore looked
  // up from its parent.
  Find("HomePage").Find("DEBUG")->SetActive(true);
  for (const char* button :
       {"BtnDecreaseLife", "BtnDecreaseLife", "BtnIncreaseLife", "BtnIncreaseLevel",
        "BtnIncreaseLevel", "BtnDecreaseLevel", "BtnIncreaseGem", "BtnInfinityLive"}) {
    Tap(button);
  }
  // Two levels up and one down lead from 31 to 32, and the button names the next. The lives go
  // down two and up one in the same way.
  EXPECT_EQ(TextOf("HomePage/BtnPlay"), "Level 33");
  EXPECT_EQ(SavedPlayer().Life, before.Life - 1);
  EXPECT_EQ(SavedPlayer().Diamond, before.Diamond + 100);
  EXPECT_EQ(SavedPlayer().InfinityLifeDuration, 300);

  Tap("BtnTestGolden");
  EXPECT_TRUE(Shown("DialogReward"));
  EXPECT_GT(SavedPlayer().CurrGoldenTile, 0);
}

TEST_F(HomeFlow, OnlyANewerVersionThatIsSwitchedOnAsksForAnUpdate) {
  // Version 74 does not ask and 75 does, so the running game counts as 74. The first case shows
  // that a newer version alone is not enough.
  for (const auto& [enabled, version, asks] :
       {std::tuple{false, 75, false}, {true, 74, false}, {true, 75, true}}) {
    // Doubled braces are literal ones in the format string. The configuration is written before
    // each launch, so it is in force from the first frame.
    SetRemote(fmt::format(R"({{"force_update_model": {{"enabled": {}, "version": {}}}}})", enabled,
                          version));
    LaunchAt(1);
    EXPECT_EQ(Shown("DialogUpdateVersion"), asks) << enabled << version;
    // Ends this round's game, so the next configuration meets a fresh launch.
    Quit();
  }
}

TEST_F(HomeFlow, TheWholePageStaysInViewWhenTheWindowChangesShape) {
  LaunchAt(kEverythingOpen);
  // One window wider in shape and one narrower, at 3:4 and 9:20.
  for (const Vec2 size : {Vec2{960, 1280}, Vec2{720, 1600}}) {
    driver().Resize(size);
    // Lets the layout follow the new size before the canvas is measured and the picture taken.
    Wait(0.1);
    EXPECT_EQ(Stage::Current().canvas.Size(), size);
    Shot(fmt::format("home_{}x{}", size.x, size.y));
  }
}

}  // namespace
}  // namespace pellora
