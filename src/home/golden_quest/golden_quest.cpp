/*
 * Keeps the quest's progress in the player's saved fields: the step's index, the tiles on it and
 * the start of the period. The steps and the period's length come from remote configuration, so a
 * saved index is checked against the list before it is used. `AddTiles` moves the quest on by at
 * most one step a call.
 */
#include "home/golden_quest/golden_quest.h"

#include <algorithm>
#include <cmath>

#include "state/config/remote_config_manager.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"

namespace pellora::golden_quest {
namespace {

/// Keeps an absurd period within what a whole number holds.
constexpr float kLongestPeriod = 1e15f;

const std::vector<GoldenTileQuestStep>& Steps() {
  return RemoteConfigManager::Instance().GoldenTileQuestConfig.goldenTileQuestSteps;
}

}  // namespace

// The last entry only marks the end: with 5 steps, index 4 is already finished.
bool IsFinished() {
  const int index = PlayerPref::Instance().CurrGoldenTileQuestIndex;
  return index < 0 || index >= std::ssize(Steps()) - 1;
}

const GoldenTileQuestStep& CurrentStep() {
  return Steps().at(IsFinished() ? 0 : PlayerPref::Instance().CurrGoldenTileQuestIndex);
}

void Restart() {
  PlayerPref& player = PlayerPref::Instance();
  player.TimeStartGoldenTileQuest = AppUtils::GetCurrentMilliseconds();
  player.CurrGoldenTileQuestIndex = 0;
  player.CurrGoldenTile = 0;
}

std::optional<RewardInfo> AddTiles(int tiles) {
  PlayerPref& player = PlayerPref::Instance();
  const GoldenTileQuestStep& step = CurrentStep();
  AddTo(player.CurrGoldenTile, tiles);
  if (player.CurrGoldenTile < step.targetGoldenTileCount) return {};

  // With a target of 10, 7 tiles saved and 8 more, 15 - 10 leaves 5 for the next step. `step`
  // still refers to the filled one after the index moves.
  player.CurrGoldenTile -= step.targetGoldenTileCount;
  AddTo(player.CurrGoldenTileQuestIndex, 1);
  const RewardInfo gift = RewardInfo::From(step);
  AppUtils::GrantReward(gift, {.reportBalances = true});
  return gift;
}

std::optional<std::int64_t> RemainingMilliseconds() {
  const auto elapsed = AppUtils::MillisecondsSince(PlayerPref::Instance().TimeStartGoldenTileQuest);
  if (elapsed < 0) return {};
  const float days = RemoteConfigManager::Instance().GoldenTileQuestDurationAsDay;
  return std::llrint(std::min(days * 24 * 60 * 60 * 1000, kLongestPeriod)) - elapsed;
}

}  // namespace pellora::golden_quest
