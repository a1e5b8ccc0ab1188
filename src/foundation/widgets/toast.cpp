/*
 * Shows short messages that slide in from the top, stay a moment and slide out again.
 * `PoolToast::Show` lends a toast and hands it the pool; at the end of its slide the toast frees
 * itself to that pool.
 */
#include "foundation/widgets/toast.h"

#include "engine/tween/tween.h"
#include "foundation/kit/kit.h"

namespace pellora {
namespace {

constexpr float kHeight = 88;
constexpr float kSideMargin = 60;
constexpr float kOutOfSightY = 1000;
constexpr float kGapAbove = 20;
constexpr float kGapBelow = 50;
constexpr float kLeadSeconds = 0.2f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kStaySeconds = 1;

}  // namespace

void Toast::Build() {
  object().Place({.at = {0, kOutOfSightY}, .size = {0, kHeight}, .anchor = anchor::kAlongTop});
  object().Add<Image>(LoadSprite("ui/toast"));
  text = kit::Body(object(), "text", {.fontSize = 30, .color = kWhite});
  text->object().Place(Stretched({24, 6, 24, 10}));
}

void Toast::SetPool(PoolToast& owner) { pool = owner; }

void Toast::Show(const std::string& message) {
  text->SetText(message);
  Object& self = object();
  self.anchoredPosition.y = kOutOfSightY;
  // Changes the side margins only, and passes the vertical offsets back as they are.
  self.SetOffsets({kSideMargin, self.OffsetMin().y}, {-kSideMargin, self.OffsetMax().y});
  self.SetScale(1);
  tween::DelayedCall(*this, kLeadSeconds, [this] { Slide(); });
}

void Toast::Slide() {
  // At a height of 88 the toast slides from y 64 to -94 and back.
  const float half = object().Size().y / 2;
  object().anchoredPosition.y = kGapAbove + half;
  Sequence(*this)
      .Append(tween::AnchorMoveY(*this, -kGapBelow - half, kSlideSeconds))
      .AppendInterval(kStaySeconds)
      .Append(tween::AnchorMoveY(*this, kGapAbove + half, kSlideSeconds))
      .OnComplete([this] {
        // Clears `pool` before freeing, so that one showing returns the toast only once;
        // `PoolToast::Show` sets it anew.
        if (pool) std::exchange(pool, nullptr)->Free(*this);
      });
}

PoolToast::PoolToast() : BasePool("Toast", [](Object& copy) { copy.Add<Toast>(); }) {}

void PoolToast::Awake() {
  BasePool::Awake();
  Instance = this;
}

void PoolToast::Show(const std::string& message) {
  Toast& toast = Obtain(nullptr, true);
  // `Obtain` was given no parent and so does not move the copy in front.
  toast.object().SetAsLastSibling();
  toast.SetPool(*this);
  toast.Show(message);
}

}  // namespace pellora
