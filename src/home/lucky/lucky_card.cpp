/*
 * Builds a card of the lucky chain and shows one step on it, and keeps the pool such cards come
 * from. `SetItem` decides between the chest of a purchase step and the picture of the first gift;
 * `SetUnlock` then adds the tick or the lock, and picks the chest's animation if there is a chest.
 * Cards are reused, so the pool clears a card's callback and movement between uses.
 */
#include "home/lucky/lucky_card.h"

#include "engine/tween/tween.h"
#include "foundation/constants.h"
#include "foundation/kit/kit.h"
#include "foundation/pools/pool_manager.h"

namespace pellora {
namespace {

constexpr int kNoGift = -1;
constexpr float kMarkSeconds = 0.2f;

}  // namespace

void LuckyCard::Build() {
  Object& card = object();
  card.SetSize({WIDTH, HEIGHT});
  normalCard = LoadSprite("lucky/card");
  specialCard = LoadSprite("lucky/card_special");
  bg = kit::Picture(card, "bg", "lucky/card", Stretched());

  Object& prize = card.AddChild("prize", {.at = {0, 20}});
  prize.SetScale(kPrizeZoom);
  // Pictures are added in order from 0, so that a gift type is also its index in `items`.
  for (int type = 0; type <= GiftType::Golden; ++type) {
    Image& picture = kit::Picture(prize, "item", "rewards/gift_type_" + std::to_string(type));
    picture.object().SetScale(0.54f);
    items.emplace_back(picture);
  }
  chest = prize.AddChild("chest", {.at = {0, -10}, .size = kChestSize}).Add<Rig>("rigs/chest");
  chest->SetSkin(ChestType::FortuneChest);
  chest->object().SetScale(0.3f);
  quantity = kit::Caption(card, "quantity", {.at = {0, -56}, .size = {136, 52}, .fontSize = 42});

  const Placement corner{{-18, 22}, {68, 68}, anchor::kBottomRight};
  locked = kit::Picture(card, "locked", "icons/lock", corner);
  tick = kit::Picture(card, "tick", "lucky/tick", corner);

  info = kit::RoundButton(
      card, "info",
      {.icon = "icons/info", .at = {-14, -14}, .size = 58, .anchor = anchor::kTopRight});
  // Large enough for a finger on a card that is out of focus, and so shrunk.
  info->object().Add<TouchArea>(Vec2{26, 26});
  info->onClick.Subscribe(*this, [this] {
    if (infoAction) infoAction(step);
  });
}

void LuckyCard::SetItem(const LuckyWinChainStep& shown) {
  step = shown;
  const bool purchase = step.inAppModel.has_value();
  // A purchase step shows its chest even if it lists gifts as well.
  const bool hasGift = !purchase && !step.giftList.empty();
  info->SetActive(purchase);
  chest->SetActive(purchase);
  bg->sprite = purchase ? specialCard : normalCard;
  SetGiftType(hasGift ? step.giftList.front().giftType : kNoGift);
  quantity->SetActive(hasGift);
  if (hasGift) quantity->SetText("x" + std::to_string(step.giftList.front().amount));
}

void LuckyCard::SetGiftType(int type) {
  // A number outside the list, such as `kNoGift`, gives null, which equals no picture, so the loop
  // below hides them all.
  item = type >= 0 && type < std::ssize(items) ? items[type] : nullptr;
  for (const auto& picture : items) picture->SetActive(picture == item);
}

void LuckyCard::SetUnlock(int v, bool anim) {
  tick->SetActive(v < 0);
  locked->SetActive(v > 0);
  // Depends on `SetItem` having run first, since that is what switches the chest on or off.
  if (chest->object().ActiveSelf()) chest->Play(v < 0 ? "OpenIdle2" : "Idle", {.loop = true});
  if (!anim) return;

  Object& mark = (v < 0 ? tick : locked)->object();
  mark.SetScale(0);
  tween::Scale(mark, 1, kMarkSeconds);
}

PoolLuckyCard::PoolLuckyCard()
    : BasePool("LuckyCard", [](Object& made) { made.Add<LuckyCard>(); }) {}

PoolLuckyCard& PoolLuckyCard::OfScene() {
  PoolManager& pools = *PoolManager::Instance;
  // Made once and kept on the manager, which must exist by now.
  if (!pools.poolLuckyCard) pools.poolLuckyCard = pools.AddPool<PoolLuckyCard>("poolLuckyCard");
  return *pools.poolLuckyCard;
}

void PoolLuckyCard::ResetObjectDefaults(LuckyCard& pooledObject) {
  // A slide still running from the last use would go on moving the card in its next place.
  tween::KillAll(pooledObject);
  pooledObject.infoAction = {};
}

}  // namespace pellora
