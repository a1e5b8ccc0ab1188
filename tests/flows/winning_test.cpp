/*
 * Plays thirteen levels in a row and checks that the rewards shown add up to what is saved. The
 * test copies the starting amounts into `shown`, WatchResult adds the level rewards to it and
 * ReadChest the contents of each chest, and both compare the sum with the save. The titles
 * gathered in `chests` then tell which chests came at which level. At the end the home page must
 * count up to the same totals and a relaunch must load them.
 */
#include <map>

#include "flows/flow_test.h"
#include "foundation/constants.h"
#include "level_screen/rewards/chest_reward.h"
#include "level_screen/rewards/journey_reward.h"
#include "state/config/remote_config_manager.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

using testing::ElementsAre;

/// Amounts by `GiftType`.
using Holdings = std::map<int, int>;

// Maps are compared whole, so a chest that shows a gift of a type not listed here adds a key to
// `shown` and makes the comparison fail.
Holdings HoldingsOf(const PlayerPref& player) {
  return {{GiftType::Undo, player.Undo},
          {GiftType::Shuffle, player.Shuffle},
          {GiftType::InfinityLive, player.InfinityLifeDuration},
          {GiftType::SuperUndo, player.SuperUndo},
          {GiftType::Coin, player.Coin},
          {GiftType::Diamond, player.Diamond}};
}

/// Reads a count, or "mm:ss" as seconds.
int AmountIn(const std::string& text) {
  // stoi stops at the colon, so "02:30" gives 2 * 60 + 30 = 150.
  const auto colon = text.find(':');
  if (colon == std::string::npos) return std::stoi(text);
  return std::stoi(text) * 60 + std::stoi(text.substr(colon + 1));
}

class WinningFlow : public FlowTest {
 protected:
  /// Follows a win from its reward row to its buttons, claiming every chest, and holds the save
  /// against all that has been shown so far.
  void WatchResult(int level) {
    Until("DialogComplete/levelRewards");
    shown[GiftType::Coin] += AmountIn(TextOf("levelRewards/coin"));
    shown[GiftType::Diamond] += AmountIn(TextOf("levelRewards/gem"));
    // A win may bring several chests one after another. Each round waits for either button and
    // lets the animation run on before looking again, and the loop ends only when the home button
    // is there.
    for (;;) {
      Until([this] { return Shown("btnHome") || Shown("btnClaim"); });
      Wait(1.3);
      if (Shown("btnHome")) break;
      ReadChest(level);
      Tap("btnClaim");
    }
    EXPECT_EQ(SavedPlayer().Level, level);
    EXPECT_EQ(HoldingsOf(SavedPlayer()), shown);
  }

  void ReadChest(int level) {
    // A streak chest has a dialog of its own, while level and journey chests open inside
    // DialogComplete. The choice also limits the search for rewards to the dialog in use.
    const bool streak = Shown("DialogOpenChest");
    const std::string title = TextOf(streak ? "DialogOpenChest/title" : "chestTitle");
    chests.push_back(std::to_string(level) + " " + title);
    Shot(streak ? "streak_chest" : Shown("JourneyReward") ? "journey_chest" : "level_chest");

    Object& dialog = Find(streak ? "DialogOpenChest" : "DialogComplete");
    for (const ChestReward* item : dialog.GetAllInChildren<ChestReward>()) {
      shown[item->rewardInfo.type] += AmountIn(item->txtAmount->GetText());
    }
    if (!dialog.GetAllInChildren<JourneyReward>().empty()) {
      EXPECT_EQ(SpriteOf("JourneyReward/content"),
                "Themes/theme_" + std::to_string(SavedPlayer().SelectedThemeId));
    }
    // The comparison runs before btnClaim is tapped, so a reward must already be in the save when
    // its chest is shown, and leaving the game at this point loses nothing.
    EXPECT_EQ(HoldingsOf(SavedPlayer()), shown) << "before the claim of " << chests.back();
  }

  // Running total of the amounts seen on screen, on top of what the player started with. It has to
  // be filled before the first WatchResult.
  Holdings shown;
  std::vector<std::string> chests;
};

TEST_F(WinningFlow, ANewPlayerIsShownExactlyWhatIsSavedThroughEveryKindOfChest) {
  constexpr int kLastLevel = 13;
  constexpr int kNever = 1000;
  LaunchToHome([](PlayerPref& player) { player.HasShowDecorTut = true; });
  auto& models = RemoteConfigManager::Instance();
  // The first level chest comes at level 4 and the next at 4 + 6 = 10. Another would follow at 16,
  // beyond the last level played.
  models.CoinChestConfigDataModel.firstGiftPeriod = 4;
  models.CoinChestConfigDataModel.giftPeriod = 6;
  // A start level far beyond the last one keeps these features from interrupting the wins.
  models.PlayOnModel.StartLevelHideContinue = kNever;
  models.GoldenTileQuestConfig.firstLevelToShow = kNever;
  // Assigns from right to left: `shown` gets the starting amounts and goes on growing, while
  // `atStart` keeps a copy for the counters on the home page.
  const Holdings atStart = shown = HoldingsOf(Player());

  Tap("HomePage/BtnPlay");
  for (int level = 1; level <= kLastLevel; ++level) {
    SCOPED_TRACE(level);
    WinLevel();
    WatchResult(level);
    if (level == 1) Shot("level_complete");
    if (level == kLastLevel) Shot("level_complete_streak");
    // The second tap must not skip a level or act twice; a skipped level would break the level
    // check in the next round.
    DoubleTap(level < kLastLevel ? "btnNext" : "btnHome");
    EXPECT_FALSE(Shown("DialogComplete"));
  }
  // Level 10 brings two chests, and the level chest has to come before the journey chest.
  EXPECT_THAT(chests, ElementsAre("4 Level Chest", "10 Level Chest", "10 Journey Chest",
                                  "13 Win Streak Chest"));

  // Back home it all flies in, and the counters count up from where the player left them.
  const auto counter = [this](const char* button) { return AmountIn(TextOf(button)); };
  Until("DialogReward");
  EXPECT_EQ(counter("btnCoin"), atStart.at(GiftType::Coin));
  EXPECT_EQ(counter("btnDiamond"), atStart.at(GiftType::Diamond));
  Wait(1.3);
  Shot("home_coins");
  Until("DialogReward/gift");
  EXPECT_EQ(AmountIn(TextOf("DialogReward/gift")), shown[GiftType::InfinityLive]);
  Until("DialogReward/theme");
  Wait(0.3);
  Shot("home_theme");
  Until("DialogReward/tile");
  UntilGone("DialogReward");
  EXPECT_EQ(counter("btnCoin"), shown[GiftType::Coin]);
  EXPECT_EQ(counter("btnDiamond"), shown[GiftType::Diamond]);

  Relaunch();
  EXPECT_EQ(HoldingsOf(Player()), shown);
  EXPECT_EQ(Player().SelectedThemeId, 1);
}

}  // namespace
}  // namespace pellora
