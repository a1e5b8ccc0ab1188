/*
 * Plays the chain of lucky steps: open the group, win or lose the current board, claim, and look
 * at the strip of cards. The saved LuckyIndex decides which card is open, and a claim moves it on
 * by one, or back to 0 after the last. Some steps give their gift directly, while others open a
 * chest that takes a second claim. The flows also cover closing in the middle, an expired window,
 * a changed config and a scene without the usual UI owner.
 */
#include "engine/scene/stage.h"
#include "flows/flow_test.h"
#include "foundation/pools/pool_manager.h"
#include "home/gui_manager.h"
#include "home/lucky/lucky_win_group.h"
#include "level_screen/match/dialog_pvp_complete.h"
#include "level_screen/rewards/chest_reward.h"
#include "state/config/remote_config_manager.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

constexpr int kCoins = 100;
// Steps count from 0, so this is the last of ten cards.
constexpr int kLastStep = 9;
constexpr const char* kClaim = "LuckyWinGroup/claim";
constexpr const char* kClose = "LuckyWinGroup/btnClose";

class LuckyFlow : public FlowTest {
 protected:
  void LaunchAtStep(int step) {
    LaunchToHome([step](PlayerPref& player) {
      player.Level = 31;
      player.Coin = kCoins;
      player.LuckyIndex = step;
    });
  }

  void OpenChain(int step) {
    LaunchAtStep(step);
    Tap("BtnLucky");
    UntilPlayable();
  }

  /// A letter for each card: done, open or locked. The open one must stand in the middle.
  std::string Strip() {
    std::string strip;
    for (const Object* card : shown::AllNamed("cardContainer/LuckyCard")) {
      // The tick is looked at first, so a card that showed both marks would count as done.
      strip += card->Find("tick")->ActiveSelf()     ? 'd'
               : card->Find("locked")->ActiveSelf() ? 'l'
                                                    : 'O';
      // Checked both ways: the open card is centred, and no other card is.
      EXPECT_EQ(strip.back() == 'O', card->anchoredPosition.x == 0);
    }
    return strip;
  }

  int FacesShown() {
    int count = 0;
    for (const Tile* tile : Find("boardContainer").GetAllInChildren<Tile>()) {
      // A tile that is still face down carries the "Tiles/lucky" sprite, so only active tiles with
      // another sprite count.
      if (tile->object().ActiveSelf() && tile->icon->sprite != LoadSprite("Tiles/lucky")) ++count;
    }
    return count;
  }
};

TEST_F(LuckyFlow, AGiftStepIsPlayedFaceDownAndClaimedOnce) {
  OpenChain(3);
  EXPECT_FALSE(Shown("UserInfoUI"));
  EXPECT_EQ(Strip(), "dddOllllll");
  EXPECT_EQ(FacesShown(), 0);
  TapWinningTiles(2);
  Wait(0.6);
  Shot("lucky_level");
  EXPECT_EQ(FacesShown(), 2);

  WinLevel();
  Wait(1.2);
  Shot("lucky_gift");
  Tap(kClaim);
  // Clicks the button again directly, without looking whether it can still be reached. The step
  // must still move from 3 to 4 only, and the 20 coins be paid once.
  Get<Button>(kClaim).OnPointerClick({});
  EXPECT_EQ(SavedPlayer().LuckyIndex, 4);
  EXPECT_EQ(SavedPlayer().Coin, kCoins + 20);
  Wait(0.35);
  Shot("lucky_fly_home");

  UntilPlayable();
  EXPECT_EQ(Strip(), "ddddOlllll");
  Tap(kClose);
  EXPECT_TRUE(Shown("UserInfoUI"));
}

TEST_F(LuckyFlow, APurchaseStepShowsItsContentsOpensItsChestAndWrapsTheChain) {
  OpenChain(kLastStep);
  Tap(*shown::AllNamed("LuckyCard/info").back());
  Wait(0.3);
  Shot("lucky_detail");
  EXPECT_EQ(TextOf("detailItem2"), "x30:00");
  EXPECT_EQ(TextOf("detailItem4"), "x900");
  TapOutside();
  EXPECT_FALSE(Shown("LuckyWinGroup/detail"));

  WinLevel();
  Wait(1.2);
  Shot("lucky_chest");
  EXPECT_EQ(TextOf(kClaim), "$2.99");
  // Sequence goes up with each save, so the difference tells how many saves a single claim makes.
  const int saves = Player().Sequence;
  Tap(kClaim);
  EXPECT_EQ(Player().Sequence - saves, 7) << "one for each of the six gifts, and one for the step";
  // The chain wraps as soon as the step is bought, before the chest is opened.
  EXPECT_EQ(SavedPlayer().LuckyIndex, 0);
  EXPECT_EQ(SavedPlayer().InfinityLifeDuration, 1800);
  Wait(3);
  EXPECT_FALSE(Shown("ChestReward")) << "the chest waits for the confirmation";
  TapOutside();

  Until(kClaim);
  Wait(1);
  Shot("lucky_chest_open");
  std::vector<int> kinds;
  for (const Object* item : shown::AllNamed("ChestReward")) {
    kinds.push_back(item->Get<ChestReward>()->rewardInfo.type);
  }
  // The order in which the chest lays out its items is part of the check.
  EXPECT_EQ(kinds, (std::vector{4, 5, 1, 3, 0, 2}));
  EXPECT_EQ(TextOf(kClaim), "Claim");
  Tap(kClaim);
  UntilPlayable();
  EXPECT_EQ(Strip(), "Olllllllll");
  EXPECT_EQ(SavedPlayer().Coin, kCoins + 900);
}

TEST_F(LuckyFlow, ALossReplaysTheStepButNeverBehindAnotherScreen) {
  OpenChain(6);
  LoseLevel();
  Wait(0.5);
  Shot("lucky_try_again");
  EXPECT_EQ(UntilPlayable().CurrentBoard()->GetStackCount(0), 0);
  EXPECT_EQ(Strip(), "ddddddOlll");

  const LevelController& chain = UntilPlayable();
  LoseLevel();
  // Closes the group before the lost step has started again. Three seconds later the board must
  // still not be in play behind the home page.
  driver().Tap(kClose);
  Wait(3);
  EXPECT_FALSE(chain.IsInPlay());

  Tap("BtnLucky");
  WinLevel();
  Tap(kClaim);
  // The same after a claim. The step counts all the same, so the strip has seven cards done when
  // the group opens again.
  driver().Tap(kClose);
  Wait(3);
  EXPECT_FALSE(chain.IsInPlay());

  Tap("BtnLucky");
  UntilPlayable();
  EXPECT_EQ(Strip(), "dddddddOll");
  EXPECT_FALSE(Shown("rewardItem"));
}

TEST_F(LuckyFlow, AWindowThatEndsMidStepStillPaysAndStartsOver) {
  OpenChain(3);
  // Moves the clock on by 49 hours while the step is being played. The 20 coins are still paid,
  // but the chain goes back to 0 and not on to 4.
  driver().ShiftClock(49 * 60 * 60);
  WinLevel();
  Tap(kClaim);
  UntilPlayable();
  EXPECT_EQ(SavedPlayer().Coin, kCoins + 20);
  EXPECT_EQ(SavedPlayer().LuckyIndex, 0);
  EXPECT_EQ(Strip(), "Olllllllll");
}

TEST_F(LuckyFlow, CopesWithAShrunkenChainAndAStepWithoutGifts) {
  LaunchAtStep(7);
  auto& steps = RemoteConfigManager::Instance().LuckyWinChainConfigDataModel.luckyWinChainSteps;
  // The saved step 7 no longer exists in a chain of two, so play falls back to step 0. That step
  // has no gifts and two boards, and claiming it must still move on and leave the coins alone.
  steps.resize(2);
  steps[0].giftList.clear();
  auto& boards = steps[0].uniqTileCountLevelModel.uniqTileBoardModels;
  boards.push_back(boards.front());

  Tap("BtnLucky");
  WinLevel();
  Tap(kClaim);
  UntilPlayable();
  EXPECT_EQ(Strip(), "dO");
  EXPECT_EQ(SavedPlayer().Coin, kCoins);
}

TEST_F(LuckyFlow, TheChainAndTheMatchResultRunWithoutAUiOwner) {
  LaunchAtStep(4);
  Stage::Current().RegisterScene("Bare", [](Object& scene) {
    scene.AddChild("PoolManager").Add<PoolManager>();
    scene.AddChild("LuckyWinGroup", Stretched()).Add<LuckyWinGroup>();
    scene.AddChild("DialogPvpComplete", Stretched()).Add<DialogPvpComplete>();
  });
  Stage::Current().LoadScene("Bare");
  Until("Bare");
  // The point of this scene: the chain and the match result have to work while there is no
  // GUIManager to call on.
  ASSERT_FALSE(GUIManager::Instance);

  Get<DialogPvpComplete>("DialogPvpComplete").Show({"Ann", "se"}, {"Bo", "fr"}, 9, 3);
  Tap("btnHome");

  WinLevel();
  Tap(kClaim);
  Until("ChestReward");
  // The first claim opened the chest and this one takes what was in it, 300 coins.
  Tap(kClaim);
  UntilPlayable();
  EXPECT_EQ(Strip(), "dddddOllll");
  EXPECT_EQ(Player().Coin, kCoins + 300);
}

}  // namespace
}  // namespace pellora
