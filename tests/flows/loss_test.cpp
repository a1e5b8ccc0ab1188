/*
 * Loses, quits and restarts levels in each kind of play, and checks what that costs in lives,
 * coins and streak. The fixture launches a player with known values, and its helpers start a
 * level, lose it by space or by time, and click through the warnings. In a normal level or a daily
 * puzzle the life is taken when the level is lost: playing on gives it back, and giving up
 * afterwards takes no second one. Flows switch ad offers on or change config before the step that
 * reads them.
 */
#include <fmt/core.h>

#include "engine/ui/button.h"
#include "flows/flow_test.h"
#include "foundation/constants.h"
#include "home/gui_manager.h"
#include "level_screen/level_gui.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

constexpr int kLevel = 14;
constexpr int kCoins = 1000;
constexpr int kStreak = 4;
constexpr Date kDay{2027, 3, 10};

constexpr const char* kLoseStreak = "You will lose fortune process";
constexpr const char* kLoseGold = "You will lose collected golden tiles!";
constexpr const char* kLoseLife = "You will lose 1 life!";

/// A player on a win streak, with coins but no boosters.
class LossFlow : public FlowTest {
 protected:
  // The launch has to come first, because the streak lives in the GameController that it creates.
  // Ads are switched off so that playing on costs coins unless a flow says otherwise.
  void SetUp() override {
    LaunchToHome([](PlayerPref& player) {
      player.Level = kLevel;
      player.Coin = kCoins;
      player.SuperUndo = player.Shuffle = 0;
    });
    Streak() = kStreak;
    Models().PlayOnAdsModel.enable = false;
  }

  static GUIManager& Ui() { return *GUIManager::Instance; }
  static RemoteConfigManager& Models() { return RemoteConfigManager::Instance(); }
  static int& Streak() { return GameController::Instance->CurrentWinStreak; }

  void Start(std::optional<Date> daily = {}) {
    Ui().ShowGame(daily);
    UntilPlayable();
  }

  void StartMatch() {
    Ui().ShowGame({}, PlayerInfo("You", "de"), PlayerInfo("Ana", "br"));
    UntilPlayable();
  }

  void Lose() {
    LoseLevel();
    Until("DialogGameOver");
    Wait(0.7);
  }

  void RunOutOfTime() {
    // The clock is left to run down by itself, so the limit for waiting is the whole duration of
    // the level and one second more.
    Until("DialogGameOver", LevelGui::Instance->levelProperty.duration + 1);
    Wait(0.7);
  }

  // Waits for a playable level before it counts, so calling it also proves that play has resumed.
  // A level that was started afresh gives 0.
  int Held() { return UntilPlayable().CurrentBoard()->GetStackCount(0); }

  /// Taps the button once on each of these warnings.
  void TapThrough(const std::string& button, const std::vector<std::string>& warnings) {
    // The order matters: each warning must be on show before the tap that moves past it, and the
    // tap on the last one carries out the action.
    for (const std::string& warning : warnings) {
      EXPECT_EQ(TextOf("warnings/hint"), warning);
      Tap(button);
    }
  }
};

TEST_F(LossFlow, CoinsBuyTheLifeBackOnceAndThePriceRises) {
  Start();
  Lose();
  Shot("game_over");
  EXPECT_EQ(SavedPlayer().Life, 4);
  EXPECT_EQ(TextOf("outOf"), "Out Of Space!");
  EXPECT_EQ(TextOf("playOnBuy"), "100");

  // The second tap must neither pay again nor reach anything else: 100 coins go once, and one life
  // comes back.
  DoubleTap("playOn");
  EXPECT_FALSE(Shown("DialogGameOver"));
  EXPECT_EQ(SavedPlayer().Coin, kCoins - 100);
  EXPECT_EQ(SavedPlayer().Life, 5);
  EXPECT_LT(Held(), 7);

  Lose();
  EXPECT_EQ(TextOf("playOnBuy"), "150");
  // One coin short of the second price. The shop opens over the dialog, and neither coins nor
  // lives change.
  Player().Coin = 149;
  Tap("playOn");
  EXPECT_TRUE(Shown("DialogIAP"));
  EXPECT_TRUE(Shown("DialogGameOver"));
  EXPECT_EQ(Player().Coin, 149);
  EXPECT_EQ(Player().Life, 4);

  // The exact price is enough and leaves 0 coins.
  Player().Coin = 150;
  Tap("DialogIAP/BtnClose");
  EXPECT_FALSE(Shown("UserInfoUI"));
  Tap("playOn");
  EXPECT_EQ(SavedPlayer().Coin, 0);
  EXPECT_LT(Held(), 7);
}

TEST_F(LossFlow, PlayingOnGivesBackTheLifeThatTheLossTookWhateverTheMaximum) {
  // Covers lives above, at and below the maximum. With 5 of 5 the loss leaves 4, which would start
  // the refill clock, so playing on has to stop it again. With 3 of 5 the clock is already running
  // and must keep its old start time.
  const struct { int lives, maxLife; } cases[] = {{5, 2}, {3, 2}, {3, 5}, {5, 5}};
  Start();
  for (const auto& [lives, maxLife] : cases) {
    SCOPED_TRACE(fmt::format("{} lives of {}", lives, maxLife));
    Models().MaxLife = maxLife;
    Player().Life = lives;
    // Gives the refill clock a moment to react to the new numbers, so that the start time read
    // next belongs to them.
    Wait(0.1);
    const std::int64_t refill = Player().TimeStartRefill;
    EXPECT_EQ(refill != 0, lives < maxLife);

    Lose();
    EXPECT_EQ(SavedPlayer().Life, lives - 1);
    Tap("playOn");
    EXPECT_FALSE(Shown("DialogGameOver"));
    EXPECT_EQ(SavedPlayer().Life, lives);
    EXPECT_EQ(SavedPlayer().TimeStartRefill, refill);
  }
}

TEST_F(LossFlow, TheShopIsNotLeftOverALevelThatWasStartedThroughItsHeart) {
  // Must return nothing, because ASSERT_FALSE leaves the function it stands in. On failure it ends
  // only this lambda, and the flow goes on.
  const auto playThroughTheHeart = [this] {
    Until("DialogIAP");
    Player().Coin = kCoins;
    Tap("btnHeart");
    Tap("BtnRefill");
    Tap("DialogMoreLives/BtnPlay");
    ASSERT_FALSE(Shown("DialogIAP"));
    EXPECT_EQ(Held(), 0);
  };
  // One life is missing, since a refill is not offered at full lives. The second round needs no
  // such step, as the loss takes the life.
  Player().Life = 4;
  Tap("btnCoin");
  playThroughTheHeart();

  // Without coins, playing on leads to the shop, which is where the second round begins.
  Player().Coin = 0;
  Lose();
  Tap("playOn");
  playThroughTheHeart();
}

TEST_F(LossFlow, ASuperUndoThenAnAdThenCoinsAreOffered) {
  Models().PlayOnAdsModel.enable = true;
  Player().SuperUndo = 1;
  Start();
  Lose();
  Shot("game_over_super_undo");
  EXPECT_TRUE(Shown("playOnUndo"));
  Tap("playOn");
  EXPECT_EQ(SavedPlayer().SuperUndo, 0);
  EXPECT_EQ(SavedPlayer().Life, 5);

  Lose();
  Shot("game_over_ad");
  EXPECT_TRUE(Shown("playOnAds"));
  // An ad that is closed early gives no life back and leaves the dialog up, so the next tap can
  // try again.
  Tap("playOn");
  Tap("btnCloseAd");
  UntilText("Ads is not watch completely");
  EXPECT_EQ(Player().Life, 4);
  Tap("playOn");
  UntilGone("DialogGameOver");
  EXPECT_EQ(SavedPlayer().Life, 5);
  EXPECT_EQ(SavedPlayer().PlayOnAdsCount, 1);

  // Two plays have gone on by now, neither with coins, so the price is still the first one.
  Lose();
  EXPECT_EQ(TextOf("playOnBuy"), "100") << "only coins raise the price";
  EXPECT_EQ(Player().Coin, kCoins);
}

TEST_F(LossFlow, TheDialogComesInAndFadesUnderAFinger) {
  Start();
  LoseLevel();
  const Object& dialog = Until("DialogGameOver");
  // Early enough to catch both buttons on their way in, one from the left and the other from the
  // right.
  Wait(0.1);
  Shot("game_over_entry");
  EXPECT_LT(Find("playOn").WorldPosition().x, -100);
  EXPECT_GT(Find("giveUp").WorldPosition().x, 100);

  // Pressed while it is still fading in.
  driver().Press(shown::CentreOf(dialog));
  // While the finger is down the dialog fades out completely, even though the press came during
  // its entry. Letting go brings it back.
  Wait(0.5);
  Shot("game_over_peek");
  EXPECT_EQ(dialog.opacity, 0);
  driver().Release();
  Wait(0.4);
  EXPECT_EQ(dialog.opacity, 1);
  EXPECT_TRUE(Reachable("playOn"));
}

TEST_F(LossFlow, AClockThatRunsOutBehindOtherDialogsClosesThemAndCostsOneLife) {
  Start(kDay);
  // Two dialogs are open when the clock runs out. Both must close, and the loss must still take
  // one life and not one for each.
  Ui().ShowDialogShuffleAds({});
  Ui().ShowDialogQuitGame(0, PlayType::DailyQuest);
  RunOutOfTime();
  Shot("game_over_time");
  EXPECT_FALSE(Shown("DialogQuitGame"));
  EXPECT_FALSE(Shown("DialogShuffleAds"));
  EXPECT_EQ(Player().Life, 4);
  EXPECT_EQ(TextOf("outOf"), "Out Of Time!");
  EXPECT_EQ(TextOf("playOn"), "More Time");

  Tap("playOn");
  // Buying time grants one minute and returns the life.
  EXPECT_EQ(TextOf("timeText"), "01:00");
  EXPECT_EQ(Player().Life, 5);
}

TEST_F(LossFlow, GivingUpWarnsThenEndsTheStreakForNoSecondLife) {
  Start();
  Lose();
  Tap("giveUp");
  // Goes past the streak warning and then closes the dialog. Nothing may be lost before the last
  // warning is confirmed, and the next opening starts from the first warning again.
  Tap("DialogGiveUp/BtnQuit");
  Tap("DialogGiveUp/btnClose");
  EXPECT_EQ(Streak(), kStreak);

  Tap("giveUp");
  Wait(0.5);
  Shot("give_up_streak");
  EXPECT_EQ(Find("DialogGameOver/bg").OnCanvas().opacity, 1) << "covered, and drawn as before";
  TapThrough("DialogGiveUp/BtnQuit", {kLoseStreak});
  Wait(0.8);
  Shot("give_up_life");
  TapThrough("DialogGiveUp/BtnQuit", {kLoseLife});
  UntilGone("LevelGui");
  EXPECT_FALSE(Shown("DialogGameOver"));
  EXPECT_EQ(Streak(), 0);
  // The loss already took this life, from 5 to 4, so confirming the warning takes no other.
  EXPECT_EQ(SavedPlayer().Life, 4);
}

TEST_F(LossFlow, GivingUpADailyPuzzleKeepsTheStreak) {
  Start(kDay);
  Lose();
  Tap("giveUp");
  // A daily puzzle does not touch the streak, so the life is the only warning.
  TapThrough("DialogGiveUp/BtnQuit", {kLoseLife});
  UntilGone("LevelGui");
  EXPECT_EQ(Streak(), kStreak);
}

TEST_F(LossFlow, RestartingNeedsALife) {
  // The loss leaves 1 life, and the restart takes none but needs one to be there. The second loss
  // leaves 0, so the next restart stops at the lives dialog.
  Player().Life = 2;
  Start();
  Lose();
  Tap("giveUp");
  TapThrough("BtnRestart", {kLoseStreak, kLoseLife});
  EXPECT_EQ(Held(), 0);
  EXPECT_EQ(Streak(), 0);
  EXPECT_EQ(Player().Life, 1);

  Lose();
  Tap("giveUp");
  // The first restart ended the streak, so its warning is gone.
  TapThrough("BtnRestart", {kLoseLife});
  Wait(0.5);
  Shot("more_lives_in_level");
  // The level's own bar makes way for the top bar, which would cover half of it.
  EXPECT_TRUE(Shown("UserInfoUI"));
  EXPECT_FALSE(Shown("LevelGui/nameText") || Shown("LevelGui/btnSetting"));
  Tap("DialogMoreLives/btnClose");
  EXPECT_FALSE(Shown("UserInfoUI"));
  EXPECT_TRUE(Shown("LevelGui/nameText") && Shown("LevelGui/btnSetting"));

  Tap("BtnRestart");
  Tap("BtnRefill");
  Tap("DialogMoreLives/BtnPlay");
  EXPECT_EQ(Held(), 0);
  // The first start and the two restarts make three tries. The restart that was turned away for
  // want of a life is not among them.
  EXPECT_EQ(Player().GetLevelTryCount(kLevel), 3);
  for (const char* gone : {"DialogGiveUp", "DialogGameOver", "UserInfoUI"}) {
    EXPECT_FALSE(Shown(gone)) << gone;
  }
}

TEST_F(LossFlow, QuittingWarnsOfEverythingAndTakesOneLife) {
  Start();
  Ui().ShowDialogQuitGame(3, PlayType::Normal);
  TapThrough("DialogQuitGame/BtnQuit", {kLoseStreak});
  Wait(0.8);
  Shot("quit_golden_tiles");
  TapThrough("DialogQuitGame/BtnQuit", {kLoseGold});
  EXPECT_EQ(Player().Life, 5);

  // Streak, golden tiles and life are warned of in turn, and only this last page acts. Tapped
  // twice, it still costs one life.
  DoubleTap("DialogQuitGame/BtnQuit");
  UntilGone("LevelGui");
  EXPECT_EQ(SavedPlayer().Life, 4);
  EXPECT_EQ(Streak(), 0);
}

TEST_F(LossFlow, QuittingFromTheSettingsLeavesNothingOpenAtHome) {
  Start();
  Tap("LevelGui/btnSetting");
  Tap("DialogSetting/BtnHome");
  TapThrough("DialogQuitGame/BtnQuit", {kLoseStreak, kLoseLife});
  UntilGone("LevelGui");
  EXPECT_EQ(SavedPlayer().Life, 4);
  EXPECT_EQ(SavedPlayer().CurrentWinStreak, 0);
  // Reachable and not just shown: a dialog left open over the home page would cover the button.
  Until([this] { return Reachable("HomePage/BtnPlay"); });
}

TEST_F(LossFlow, LeavingShowsItsInterstitialButOnlyADailyPuzzleSkipsThePlayConditions) {
  // The first level with an interstitial is one above the player's, so a normal level shows none.
  // The daily puzzle below does, because that condition does not apply to it.
  Models().InterstitialModel = {.FirstInterLevel = kLevel + 1,
                                .types = {AdsType::DIALOG_GIVE_UP_RESTART}};
  const auto giveUpBy = [this](const char* button) {
    Lose();
    Tap("giveUp");
    TapThrough(button, {kLoseLife});
  };
  // With no streak to lose there is a single warning, which is what the helper above expects.
  Streak() = 0;
  Start();
  giveUpBy("BtnRestart");
  EXPECT_FALSE(Shown("HouseAdCard"));

  Start(kDay);
  Wait(3);
  giveUpBy("BtnRestart");
  ASSERT_TRUE(Shown("HouseAdCard"));
  // Read while the ad covers the restarted level. Two seconds later it must be the same, as the
  // clock waits for the ad to go.
  const std::string wholeTime = TextOf("timeText");
  Wait(2);
  EXPECT_EQ(TextOf("timeText"), wholeTime);
  UntilGone("HouseAdCard");

  // Now only quitting is listed. The same type serves the quit button of both dialogs, as the two
  // exits below show.
  Models().InterstitialModel.types = {AdsType::DIALOG_QUIT_QUIT};
  giveUpBy("DialogGiveUp/BtnQuit");
  EXPECT_TRUE(Shown("HouseAdCard"));
  UntilGone("HouseAdCard");
  UntilGone("LevelGui");

  Wait(2);
  Start(kDay);
  Ui().ShowDialogQuitGame(0, PlayType::DailyQuest);
  TapThrough("DialogQuitGame/BtnQuit", {kLoseLife});
  EXPECT_TRUE(Shown("HouseAdCard"));
}

TEST_F(LossFlow, QuittingALevelThatIsAlreadyWonCostsNothing) {
  Start();
  WinLevel();
  // In the moment between the win and its result.
  Ui().ShowDialogQuitGame(0, PlayType::Normal);
  // Raises the clicks directly, without a pointer, to get past the streak and life pages before
  // the result appears. The win must stand: no life is lost, and the streak still grows by one.
  for (int page = 0; page < 2; ++page) Get<Button>("DialogQuitGame/BtnQuit").onClick.Raise();
  Until("DialogComplete");
  EXPECT_EQ(Player().Life, 5);
  EXPECT_EQ(Streak(), kStreak + 1);
}

TEST_F(LossFlow, AMatchTakesItsLifeOnlyOnQuitting) {
  Player().Life = 3;
  StartMatch();
  Lose();
  // Unlike in a normal level, a lost match takes nothing yet, so playing on has nothing to give
  // back. Only quitting takes the life, from 3 to 2, and the streak stays.
  EXPECT_EQ(Player().Life, 3);
  Tap("playOn");
  EXPECT_EQ(Player().Life, 3);

  Lose();
  Tap("giveUp");
  TapThrough("DialogQuitGame/BtnQuit", {kLoseLife});
  UntilGone("LevelGui");
  EXPECT_EQ(SavedPlayer().Life, 2);
  EXPECT_EQ(Streak(), kStreak);
}

TEST_F(LossFlow, TheShuffleOfferShowsItsWaysOutLateAndLeadsToAnAdOrTheShop) {
  Models().ShuffleConfigModel.delayShowBtnClosePopup = 2;
  Models().ShuffleConfigModel.videoRewardsAmount = 3;
  Models().ShuffleConfigModel.duration = 0;
  Player().Coin = 0;
  Start();
  Tap("btnShuffle");
  Wait(2.1);
  Shot("shuffle_ads");
  EXPECT_TRUE(Shown("DialogShuffleAds/btnClose"));
  EXPECT_EQ(TextOf("DialogShuffleAds/txtAmount"), "3");
  Tap("btnWatch");
  EXPECT_FALSE(Shown("DialogShuffleAds"));
  UntilGone("HouseAdCard");
  UntilPlayable();
  // The ad gives 3, and the shuffle that was asked for uses one of them at once.
  EXPECT_EQ(SavedPlayer().Shuffle, 2);

  Player().Shuffle = 0;
  Tap("btnShuffle");
  // Just short of the 2 seconds that hold back both ways out. The tap below has to wait for its
  // button to appear.
  Wait(1.8);
  EXPECT_FALSE(Shown("btnNo"));
  EXPECT_FALSE(Shown("DialogShuffleAds/btnClose"));
  Tap("btnNo");
  EXPECT_FALSE(Shown("DialogShuffleAds"));
  EXPECT_TRUE(Shown("DialogIAP"));
}

}  // namespace
}  // namespace pellora
