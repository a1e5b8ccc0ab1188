// The strip of cards, and the contents of a card.

#include <cstdlib>
#include <optional>

#include "foundation/constants.h"
#include "home/lucky/lucky_win_group.h"
#include "level_screen/rewards/reward_effects.h"
#include "level_screen/rewards/reward_text.h"
#include "state/config/remote_config_manager.h"

namespace pellora {
namespace {

constexpr float kCardGap = 20;
constexpr float kSlideSeconds = 0.3f;
constexpr float kDetailFadeSeconds = 0.2f;

/// Where the card stands that is `places` to the right of the focused one, or to its left.
float CardX(int places) {
  // Neighbours stand a little further from the large focused card than small cards do from each
  // other. A small card is 171 * 0.6 = 102.6 wide, so the first stands at (171 + 102.6) / 2 + 20 =
  // 156.8, and the second 122.6 further on, at 279.4.
  if (places == 0) return 0;
  constexpr float kSmall = LuckyCard::WIDTH * LuckyWinGroup::NORMAL_SCALE;
  constexpr float kFirst = (LuckyCard::WIDTH * LuckyWinGroup::ACTIVE_SCALE + kSmall) / 2 + kCardGap;
  const float distance = kFirst + static_cast<float>(std::abs(places) - 1) * (kSmall + kCardGap);
  return places < 0 ? -distance : distance;
}

/// How much of a `GiftType` the step gives, if any.
std::optional<int> AmountOf(int type, const LuckyWinChainStep& step) {
  std::optional<int> amount;
  if (const auto& offer = step.inAppModel) {
    // Indexed by gift type, so the order here has to follow the numbers of `GiftType`.
    const int byType[] = {offer->undo,      offer->shuffle, offer->life,
                          offer->superUndo, offer->coin,    offer->diamond};
    if (type < std::ssize(byType) && byType[type] > 0) amount = byType[type];
  } else {
    for (const GiftData& gift : step.giftList) {
      if (gift.giftType == type) amount = gift.amount;
    }
  }
  return amount;
}

}  // namespace

void LuckyWinGroup::DealCards() {
  PoolLuckyCard& pool = PoolLuckyCard::OfScene();
  // Returns the cards of the last showing before new ones are taken, so the strip doesn't grow
  // each time the panel opens.
  pool.FreeAll();
  cards.clear();

  // A view into the configuration, not a copy: it holds only as long as that list stays in place.
  steps_ = RemoteConfigManager::Instance().LuckyWinChainConfigDataModel.luckyWinChainSteps;
  for (const LuckyWinChainStep& step : steps_) {
    LuckyCard& card = pool.Obtain(cardContainer.Get(), /*active=*/true);
    card.infoAction = [this](const LuckyWinChainStep& asked) { ShowDetail(asked); };
    card.SetItem(step);
    // Added in step order, so `currentStep` indexes both `cards` and `steps_`.
    cards.emplace_back(card);
  }
}

void LuckyWinGroup::ArrangeCards(int index, bool slide) {
  // Also covers an empty chain, where no index is valid.
  if (index < 0 || index >= std::ssize(cards)) return;
  currentStep = index;

  // Counts from the first card's distance to the focus: for index 2 of 4 it runs -2, -1, 0, 1,
  // which gives two ticks, an open card and a lock.
  int places = -index;
  for (const auto& card : cards) {
    const float scale = places == 0 ? ACTIVE_SCALE : NORMAL_SCALE;
    card->SetUnlock(places < 0   ? LuckyCard::kDone
                    : places > 0 ? LuckyCard::kLocked
                                 : LuckyCard::kOpen,
                    /*anim=*/false);
    if (slide) {
      tween::AnchorMoveX(card, CardX(places), kSlideSeconds);
      tween::Scale(card, scale, kSlideSeconds);
    } else {
      card->object().anchoredPosition = {CardX(places), 0};
      card->object().SetScale(scale);
    }
    ++places;
  }
}

void LuckyWinGroup::ShowDetail(const LuckyWinChainStep& obj) {
  for (int type = 0; type < std::ssize(detailItems); ++type) {
    const std::optional<int> amount = AmountOf(type, obj);
    detailItems[type]->SetActive(amount.has_value());
    // The first slot has no plus before it, so `plus` is one shorter and shifted by one.
    if (type > 0) plus[type - 1]->SetActive(amount.has_value());
    if (!amount) continue;
    detailItems[type]->GetInChildren<Text>()->SetText(
        "x" + RewardAmountText({.type = type, .amount = *amount}));
  }
  reward_effects::FadeIn(detail, kDetailFadeSeconds);
}

}  // namespace pellora
