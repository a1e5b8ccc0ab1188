/*
 * Works out what a win pays and shows it as a row of coins and diamonds. SetupReward fills the row
 * and then starts the dialog's follow-up routine on it, which is how the presentation continues.
 * Both the labels and the multiplier payment read WinEarnings::Of, so they agree on the base
 * amount.
 */
#include "level_screen/results/level_rewards.h"

#include "foundation/constants.h"
#include "foundation/extensions/resource_extension.h"
#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"
#include "level_screen/rewards/reward_effects.h"
#include "state/config/remote_config_manager.h"
#include "state/economy/app_utils.h"
#include "state/saturating.h"

namespace pellora {
namespace {

constexpr float kPopSeconds = 0.4f;

Object& AddEntry(Object& row, std::string name, int giftType) {
  Object& entry = row.AddChild(std::move(name), {.size = {240, 100}});
  kit::Picture(entry, "plate", "results/plate", Stretched({26, 8, 0, 8}));
  Image& icon = kit::Picture(entry, "icon", "", {{48, 2}, {108, 108}, anchor::kLeft});
  icon.sprite = ResourceExtension::GetGift(giftType);
  kit::Sparkle(icon.object().AddChild("sparkle"), {90, 90});
  kit::Title(entry, "amount", {.at = {42, 3}, .size = {124, 70}, .fontSize = 54});
  return entry;
}

}  // namespace

WinEarnings WinEarnings::Of(bool isDaily) {
  const auto& config = RemoteConfigManager::Instance();
  const auto& economy = config.CoinEconomyModel;
  if (isDaily) return {economy.DailyQuestWinCoinAmount, economy.DailyQuestWinLotusAmount};
  return {economy.CoinWinEarning, config.DiamondWinEarning};
}

void LevelRewards::Build() {
  Object& row = kit::Row(object(), "entries", {.size = {600, 100}}, 36);
  coin = AddEntry(row, "coin", GiftType::Coin);
  gem = AddEntry(row, "gem", GiftType::Diamond);
  txtCoin = coin->GetInChildren<Text>();
  txtGem = gem->GetInChildren<Text>();
}

void LevelRewards::SetupReward(bool isDaily) {
  const WinEarnings earnings = WinEarnings::Of(isDaily);
  gem->SetActive(!AppUtils::HasFullPic());
  txtCoin->SetText(std::to_string(earnings.coins));
  txtGem->SetText(std::to_string(earnings.diamonds));
  // Calling an empty std::function would throw, so a row without a follow-up just stays filled.
  if (OnLevelRewardCompleted) StartRoutine(OnLevelRewardCompleted());
}

void LevelRewards::UpdateWinEarningX3(int value, bool isDaily) {
  // Shows the whole multiplied sum, 120 for 40 coins times 3, not the extra that is paid on top.
  txtCoin->SetText(std::to_string(SaturatingProduct(WinEarnings::Of(isDaily).coins, value)));
  // The label is kept right even in a hidden row; only the effects are skipped.
  if (!object().ActiveInTree()) return;
  reward_effects::PopIn(txtCoin, 1, kPopSeconds);
  reward_effects::Burst(object(), coin->WorldPosition());
}

}  // namespace pellora
