/*
 * Rewards daily wins in steps and shows them on a bar. The steps come from the remote config, and
 * the count of wins and the last rewarded step are saved with the player. `Gifts`, `TextWins` and
 * `counts_` run in parallel, one entry per step, and are rebuilt together when the config's counts
 * change.
 */
#include "home/daily/daily_steps.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/text/localization.h"
#include "foundation/widgets/progress_bar.h"
#include "state/config/remote_config_manager.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

const std::vector<DailyQuestStepReward>& Steps() {
  return RemoteConfigManager::Instance().DailyQuestConfigModel.dailyQuestStepRewards;
}

}  // namespace

// The wins must equal a step's count: with steps at 5 and 10, 7 wins give nothing.
std::vector<RewardInfo> DailySteps::GrantReachedStep() {
  PlayerPref& player = PlayerPref::Instance();
  const auto step = std::find_if(Steps().begin(), Steps().end(), [&](const auto& candidate) {
    return candidate.count == player.CurrentDailyCompleted;
  });
  if (step == Steps().end()) return {};
  // Wins that stand at the last step have not been rewarded yet, or they would be back at 0.
  const bool last = step + 1 == Steps().end();
  // Stops a second grant when the page is opened again before the next win. The last step is
  // exempt: if it were the only one, the record would match it in each later round and block it.
  if (!last && player.LastDailyQuestReward == step->count) return {};

  std::vector<RewardInfo> rewards;
  for (const DailyQuestReward& reward : step->rewards) {
    rewards.push_back({.type = reward.giftType, .amount = reward.amount});
    AppUtils::GrantReward(rewards.back(), {.reportBalances = true});
  }
  player.LastDailyQuestReward = step->count;
  if (last) player.CurrentDailyCompleted = 0;
  player.Save();
  return rewards;
}

void DailySteps::ShowWins(bool animate) {
  const int wins = PlayerPref::Instance().CurrentDailyCompleted;
  progressBar->SetTotalAmount(kBarLength);
  if (animate) {
    // The bar takes a change, not a target: at 10 with 12 wins it gets 2, and after a reset to 0
    // it gets -10.
    progressBar->UpdateProgress(SaturatingDifference(wins, progressBar->currentAmount));
  } else {
    progressBar->SetCurrentAmount(wins);
    progressBar->UpdateUINoAnimation();
  }
}

void DailySteps::ShowChests() {
  std::vector<int> counts;
  for (const auto& step : Steps()) counts.push_back(step.count);
  // Keeps the marks while the counts are the same, so repeated calls do not build them again.
  if (counts != counts_) PlaceMarks(counts);

  for (std::size_t step = 0; step < counts.size(); ++step) {
    const bool reached = PlayerPref::Instance().CurrentDailyCompleted >= counts[step];
    const char* const animation = reached ? "OpenIdle" : "Idle";
    // Playing only on a change keeps a running loop from starting over.
    if (Gifts[step]->Animation() != animation) Gifts[step]->Play(animation, {.loop = true});
  }
}

void DailySteps::PlaceMarks(const std::vector<int>& counts) {
  // The chest's parent is the whole mark, so its caption goes with it.
  for (const auto& chest : Gifts) chest->object().Parent()->Destroy();
  Gifts.clear();
  TextWins.clear();
  counts_ = counts;
  for (const int count : counts) {
    // On a bar of 30, a count of 15 lands at 0.5. A count of 45 is held at the end, though its
    // caption still says 45.
    AddMark(static_cast<float>(std::min(count, kBarLength)) / kBarLength);
    TextWins.back()->SetText(fmt::format("{} {}", count, Localize("Wins")));
  }
}

}  // namespace pellora
