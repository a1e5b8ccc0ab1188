/*
 * Builds a hidden grid of test buttons on the home page and handles their presses. Each press
 * changes the player's state, mostly straight through PlayerPref. The level buttons share one
 * helper that clamps and saves, after which the page's label is refreshed, while the other
 * handlers adjust lives, golden tiles, gems or timed infinite lives.
 */
#include <algorithm>

#include "engine/ui/layout_group.h"
#include "foundation/constants.h"
#include "foundation/kit/kit.h"
#include "home/gui_manager.h"
#include "home/home_page/home_page.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

constexpr int kTestGoldenTiles = 5;
constexpr int kTestInfinitySeconds = 300;
constexpr int kTestDiamonds = 100;

// The result stays between 0 and kHighestLevel, so a press at either end changes nothing: at level
// 0, a step of -1 gives -1, which is clamped back to 0.
void ShiftLevel(int step) {
  PlayerPref& player = PlayerPref::Instance();
  player.Level = std::clamp(player.Level + step, 0, PlayerPref::kHighestLevel);
  player.Save();
}

}  // namespace

/// Nothing in the game shows the panel: a developer activates it by hand.
void HomePage::BuildDebugPanel() {
  DEBUG = object().AddChild("DEBUG", {.size = {420, 360}});
  // Seven buttons in two columns make four rows: 2 * 200 + 10 = 410 wide and 4 * 80 + 3 * 8 = 344
  // high, which fits the 420 by 360 panel. A ninth button would overflow it.
  DEBUG->Add<GridLayout>(Vec2{200, 80}, 2, LayoutOptions{.spacing = {10, 8}});
  const auto add = [this](const char* name, const char* label, Action action) {
    Button& button =
        kit::Button(*DEBUG, name, {.label = label, .tone = Tone::Neutral, .size = {200, 80}});
    button.allowsDoubleTaps = true;
    button.onClick.Subscribe(*this, std::move(action));
  };
  add("BtnDecreaseLife", "Life -1", [this] { OnBtnDecreaseLifePressed(); });
  add("BtnIncreaseLife", "Life +1", [this] { OnBtnIncreaseLifePressed(); });
  add("BtnDecreaseLevel", "Level -1", [this] { OnBtnDecreaseLevelPressed(); });
  add("BtnIncreaseLevel", "Level +1", [this] { OnBtnIncreaseLevelPressed(); });
  add("BtnTestGolden", "Golden", [this] { OnBtnTestGoldenTileQuestPressed(kTestGoldenTiles); });
  add("BtnInfinityLive", "Infinity", [this] { OnBtnInfinityLivePressed(kTestInfinitySeconds); });
  add("BtnIncreaseGem", "Gems", [this] { OnBtnIncreaseGemPressed(); });
  DEBUG->SetActive(false);
}

void HomePage::OnBtnIncreaseLifePressed() { PlayerPref::Instance().IncreaseLives(1); }

void HomePage::OnBtnDecreaseLifePressed() { PlayerPref::Instance().DecreaseLives(1); }

void HomePage::OnBtnIncreaseLevelPressed() {
  ShiftLevel(1);
  UpdateLevelLabel();
}

void HomePage::OnBtnDecreaseLevelPressed() {
  ShiftLevel(-1);
  UpdateLevelLabel();
}

void HomePage::OnBtnTestGoldenTileQuestPressed(int tiles) {
  // The count goes up before CollectGoldenTile runs, so that call sees the new tiles.
  AddTo(PlayerPref::Instance().CollectedGoldenTile, tiles);
  CollectGoldenTile();
}

void HomePage::OnBtnInfinityLivePressed(int seconds) {
  AppUtils::GrantReward({.type = GiftType::InfinityLive, .amount = seconds}, {});
  PlayerPref::Instance().Save();
}

void HomePage::OnBtnIncreaseGemPressed() {
  AddTo(PlayerPref::Instance().Diamond, kTestDiamonds);
  PlayerPref::Instance().Save();
  GUIManager::Instance->UpdateDiamond(kTestDiamonds);
}

}  // namespace pellora
