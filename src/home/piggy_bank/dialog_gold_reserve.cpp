/*
 * Runs the piggy bank dialog on two sources: the saved `GoldReverse` count and the limits in the
 * remote config. Each time it opens, `OnEnable` reads both afresh and sets the button, bar, hint,
 * price and safe from them. A press on the button leads to `BreakBank`, which moves the reserve
 * into the player's coins.
 */
#include "home/piggy_bank/dialog_gold_reserve.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/text/localization.h"
#include "foundation/extensions/tween_extension.h"
#include "foundation/widgets/progress_bar.h"
#include "home/gui_manager.h"
#include "home/home_page/home_page.h"
#include "home/shop/localize_pricing.h"
#include "state/config/remote_config_manager.h"
#include "state/economy/purchaser.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

constexpr float kInertAlpha = 0.3f;

const PiggyBankDataModel& Model() { return RemoteConfigManager::Instance().PiggyBankDataModel; }

std::string HintText(bool full) {
  if (full) return Localize("The safe is full! Hurry to buy it at a great price!");
  return fmt::format("{} {} {}", Localize("Collect"), Model().GetMaxCoin(),
                     Localize("coins to get the safe at a great price!"));
}

}  // namespace

// Static, so that `PiggyBankNotEnough` applies the same rule to a press as the button does.
// Holding exactly the minimum is enough.
bool DialogGoldReserve::HoldsEnough() {
  return PlayerPref::Instance().GoldReverse >= Model().GetMinCoin();
}

void DialogGoldReserve::Awake() {
  BaseDialog::Awake();
  btnBuy->onClick.Subscribe(*this, [this] { BreakBank(); });
}

void DialogGoldReserve::OnEnable() {
  BaseDialog::OnEnable();
  const int coins = PlayerPref::Instance().GoldReverse;
  const int capacity = Model().GetMaxCoin();
  const bool full = coins >= capacity;

  btnBuy->interactable = HoldsEnough();
  TweenExtension::SetAlpha(btnBuy, HoldsEnough() ? 1 : kInertAlpha, /*recursive=*/false);
  process->SetTotalAmount(capacity);
  process->SetCurrentAmount(coins);
  process->UpdateUINoAnimation();
  hint->SetText(HintText(full));
  txtCoin->SetText(std::to_string(coins));
  txtPrice->Show(Model().piggyBankInAppModel);
  safeSkeleton->Play(full ? "BigFull" : "BigIdle", {.loop = true});

  // With a minimum of 300 and a capacity of 1000 the mark stands at 0.3 of the bar's width. The
  // `max` avoids a division by zero, and the clamp keeps the mark on the bar if the minimum
  // exceeds the capacity.
  const float share = static_cast<float>(Model().GetMinCoin()) / std::max(capacity, 1);
  const Vec2 alongBar{std::clamp(share, 0.0f, 1.0f), 0};
  threshold_->object().Parent()->anchors = {alongBar, alongBar};
  threshold_->SetText(std::to_string(Model().GetMinCoin()));
}

// Does not test the minimum itself, but relies on `OnEnable` having made the button inert below
// it.
void DialogGoldReserve::BreakBank() {
  PlayerPref& player = PlayerPref::Instance();
  Purchaser::Record(Model().piggyBankInAppModel);
  // The exchange empties the reserve and passes on its old amount in one step, so the same coins
  // cannot be added twice.
  player.AddCoin(std::exchange(player.GoldReverse, 0));
  player.Save();
  SetActive(false);
  // Has to follow the emptying above, so that the home page sees the new reserve.
  HomePage::Instance->UpdateSafe();
  GUIManager::Instance->ShowPurchaseConfirm({});
}

}  // namespace pellora
