/*
 * Scrolls a content object along one axis; its anchored position is the only store of the current
 * offset. A drag, a glide or leftover velocity can move it, and the late update serves them in
 * that order, one per frame. Drag events set the offset directly, while the late update measures
 * their speed for the fling that follows. It also raises the moved event, by comparing the offset
 * with that of the frame before.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"

namespace engine {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 2.2f;
constexpr float kFrictionPastEnd = 30;
constexpr float kSpringRate = 12;
constexpr float kGlideRate = 14;
constexpr float kVelocitySmoothing = 25;

constexpr float kRestingSpeed = 8;
constexpr float kFastestFling = 8000;
constexpr float kRestingDistance = 0.25f;
constexpr float kUnitsPerNotch = 140;

/// The farthest that the content can be pulled past an end, as a share of the view.
constexpr float kLongestStretch = 0.3f;

// Factors of successive steps multiply to the factor of the whole time, so the motion does not
// depend on the frame rate.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

/// Closes in on `target`, and arrives.
float Approach(float value, float target, float rate, float seconds) {
  // Exponential decay would not get there by itself. Within the resting distance the exact target
  // is returned, which lets `LateUpdate` test for equality.
  const float left = (value - target) * Decay(rate, seconds);
  return std::abs(left) < kRestingDistance ? target : target + left;
}

/// How far the content follows a pull past an end, and the pull that a given stretch stands for.
float StretchFor(float pull, float limit) { return pull * limit / (std::abs(pull) + limit); }
// Undoes `StretchFor`: with a limit of 100, a pull of 100 shows as a stretch of 50, and 50 gives
// 100 back. The lower bound of 1 avoids a division by zero at the full limit.
float PullFor(float stretch, float limit) {
  return stretch * limit / std::max(limit - std::abs(stretch), 1.f);
}

}  // namespace

void ScrollView::Build() {
  object().clipsChildren = true;
  object().Add<TouchArea>();
  SetContent(object().AddChild("content", Stretched()));
}

void ScrollView::SetContent(Object& content) {
  StopMovement();
  dragged_.reset();
  content_ = content;

  const auto side = axis_ == Axis::Vertical ? &Vec2::y : &Vec2::x;
  const float edge = axis_ == Axis::Vertical ? 1 : 0;
  Anchors& anchors = content.anchors;
  // Content already hung from the edge keeps its position, and so its offset.
  if (anchors.min.*side != edge || anchors.max.*side != edge || content.pivot.*side != edge) {
    // The size must be read before the anchors are brought together, as a stretched object takes
    // its size from them.
    content.sizeDelta.*side = content.Size().*side;
    anchors.min.*side = anchors.max.*side = content.pivot.*side = edge;
    SetOffset(0);
  }
  // Keeps the change of content from being reported as movement.
  lastOffset_ = Offset();
}

float ScrollView::Offset() const { return content_ ? Forwards(content_->anchoredPosition) : 0; }

void ScrollView::SetOffset(float offset) {
  if (!content_) return;
  Vec2& position = content_->anchoredPosition;
  position = axis_ == Axis::Vertical ? Vec2{position.x, offset} : Vec2{-offset, position.y};
}

float ScrollView::MaxOffset() const {
  if (!content_) return 0;
  // Content shorter than the view gives 0, which pins it to its start.
  return std::max(Along(content_->Size() * content_->scale - object().Size()), 0.f);
}

float ScrollView::WithinEnds(float offset) const { return std::clamp(offset, 0.f, MaxOffset()); }

float ScrollView::NormalizedPosition() const {
  return MaxOffset() > 0 ? WithinEnds(Offset()) / MaxOffset() : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
  // Children changed in this frame may not be laid out yet, and `MaxOffset` depends on the
  // content's fitted size.
  SettleLayout();
  ScrollTo(position * MaxOffset());
}

void ScrollView::ScrollTo(float offset, bool glide) {
  SettleLayout();
  StopMovement();
  if (glide) {
    // Kept as given, since `LateUpdate` clamps it in each frame to the ends as they then are.
    glideTarget_ = offset;
  } else {
    SetOffset(WithinEnds(offset));
  }
}

void ScrollView::CentreOn(const Object& item, bool glide) {
  SettleLayout();
  // Walked up by hand, since a view that is popping in from nothing has no world to go through.
  Vec2 centre = item.LocalRect().Centre();
  for (const Object* step = &item; step && step != &object(); step = step->Parent()) {
    // Takes the centre from the step's own space into its parent's, until it is in the view's
    // space.
    centre = step->LocalPosition() + centre * step->scale;
  }
  ScrollTo(Offset() + Forwards(object().LocalRect().Centre() - centre), glide);
}

void ScrollView::StopMovement() {
  velocity_ = 0;
  glideTarget_.reset();
}

void ScrollView::SettleLayout() {
  if (LayoutGroup* layout = content_ ? content_->Get<LayoutGroup>() : nullptr) layout->Rebuild();
}

bool ScrollView::AcceptsDrag(Vec2 movement) const {
  // Swapping the components makes `Along` return the movement across the axis. A tie is accepted.
  return std::abs(Along(movement)) >= std::abs(Along({movement.y, movement.x}));
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  StopMovement();
  const float end = WithinEnds(Offset());
  // Content caught while stretched starts from the pull that its stretch stands for; otherwise the
  // first movement would make it jump.
  dragged_ = end + PullFor(Offset() - end, Along(object().Size()) * kLongestStretch);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragged_) return;
  *dragged_ += Forwards(object().OnCanvas().transform.Inverse().ApplyToVector(event.delta));
  const float end = WithinEnds(*dragged_);
  const float limit = std::max(Along(object().Size()) * kLongestStretch, 1.f);
  // In a view 1000 long the limit is 300, so a pull of 300 past an end moves the content only 150.
  // The stretch approaches the limit without reaching it.
  SetOffset(end + StretchFor(*dragged_ - end, limit));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  dragged_.reset();
  velocity_ = event.cancelled ? 0 : std::clamp(velocity_, -kFastestFling, kFastestFling);
}

void ScrollView::OnWheel(Vec2 notches) {
  if (dragged_) return;
  const float turned = axis_ == Axis::Horizontal && notches.x != 0 ? notches.x : -notches.y;
  velocity_ = 0;
  // Counts on from a glide under way, so two quick notches from 0 aim for 280, if the content is
  // long enough.
  glideTarget_ = WithinEnds(glideTarget_.value_or(Offset()) + turned * kUnitsPerNotch);
}

void ScrollView::LateUpdate() {
  const float seconds = DeltaTime();
  if (!content_ || seconds <= 0) return;
  for (const auto& child : content_->Children()) {
    // A child with an empty rectangle is left as it is and looked at again in the next frame, when
    // it may have a size.
    if (!child->skipWhenOutOfView) child->skipWhenOutOfView = !child->LocalRect().Empty();
  }

  if (dragged_) {
    // Blends in the latest speed, so a pointer held still before release leaves little fling.
    velocity_ =
        Lerp((Offset() - lastOffset_) / seconds, velocity_, Decay(kVelocitySmoothing, seconds));
  } else if (glideTarget_) {
    const float target = WithinEnds(*glideTarget_);
    SetOffset(Approach(Offset(), target, kGlideRate, seconds));
    if (Offset() == target) glideTarget_.reset();
  } else {
    Coast(seconds);
  }
  if (std::exchange(lastOffset_, Offset()) != Offset()) onMoved.Raise(Offset());
}

void ScrollView::Coast(float seconds) {
  const float offset = Offset() + velocity_ * seconds;
  const float end = WithinEnds(offset);
  // Within the ends the clamp changes nothing, so the two are equal and the light friction
  // applies. Past an end the velocity dies quickly and the spring takes over.
  velocity_ *= Decay(offset == end ? kFriction : kFrictionPastEnd, seconds);
  if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
  const float limit = std::abs(Along(object().Size())) * kLongestStretch;
  // Within the ends the target is the offset itself, so the spring has no effect there.
  SetOffset(Approach(std::clamp(offset, end - limit, end + limit), end, kSpringRate, seconds));
}

void ScrollView::OnDisable() {
  StopMovement();
  dragged_.reset();
  // A view hidden while stretched comes back at rest within its ends.
  SetOffset(WithinEnds(Offset()));
}

}  // namespace engine
