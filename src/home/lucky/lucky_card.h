#pragma once

#include <vector>

#include "engine/rig/rig.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/pools/base_pool.h"
#include "state/models/event_models.h"

namespace pellora {

/// One step on the lucky chain's strip: its first gift, or the chest of a purchase step.
class LuckyCard : public Component {
 public:
  static constexpr float WIDTH = 171;
  static constexpr float HEIGHT = 200;

  /// The panel shows a won prize at this size and under this magnification too, so that the prize
  /// covers its picture on the card when it takes that picture's own scale.
  static constexpr Vec2 kChestSize{290, 264};
  static constexpr float kPrizeZoom = 1.5f;

  // The states of `SetUnlock`.
  static constexpr int kDone = -1;
  static constexpr int kOpen = 0;
  static constexpr int kLocked = 1;

  Handle<Rig> chest;
  std::function<void(const LuckyWinChainStep&)> infoAction;

  void SetItem(const LuckyWinChainStep& shown);

  /// Shows the picture of that `GiftType`, and none for any other number.
  void SetGiftType(int type);

  /// With `anim`, the tick or the lock pops in.
  void SetUnlock(int v, bool anim);

  /// The gift's picture; null when the card has none.
  Image* Item() const { return item.Get(); }

 private:
  void Build() override;

  Handle<Button> info;
  Handle<Image> locked;
  Handle<Image> tick;
  Handle<Text> quantity;
  /// By `GiftType`.
  std::vector<Handle<Image>> items;
  Handle<Image> bg;
  Sprite normalCard;
  Sprite specialCard;
  Handle<Image> item;
  LuckyWinChainStep step;
};

class PoolLuckyCard : public BasePool<LuckyCard> {
 public:
  PoolLuckyCard();

  /// The pool manager's, which is added on first use.
  static PoolLuckyCard& OfScene();

 private:
  void ResetObjectDefaults(LuckyCard& pooledObject) override;
};

}  // namespace pellora
