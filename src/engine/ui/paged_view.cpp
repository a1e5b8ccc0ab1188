/*
 * Shows pages by moving their anchors, in widths of the view. The current page, the page beside it
 * and the shift decide the whole picture, which `PlacePages` applies. A drag changes the shift, a
 * turn changes the current page and restates the shift to match, and `Update` lets the shift decay
 * to 0 once the drag is over.
 */
#include "engine/ui/paged_view.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/graphic.h"

namespace engine {
namespace {

// Rates of exponential decay, per second.
constexpr float kSlideRate = 15;
constexpr float kVelocitySmoothing = 25;

// In widths of the view.
constexpr float kRestingShift = 0.001f;
constexpr float kTurningShift = 0.3f;

/// A swipe is judged by where the page would be after this much more of the same movement.
constexpr float kFlickSeconds = 0.2f;

float SideOf(float shift) { return shift < 0 ? -1 : 1; }

}  // namespace

void PagedView::Build() {
  object().clipsChildren = true;
  object().Add<TouchArea>();
}

Object& PagedView::AddPage(std::string name) {
  Object& page = object().AddChild(std::move(name), Stretched());
  page.clipsChildren = true;
  pages_.push_back(page);
  // The page is already in the list, so the count is its own number.
  page.anchors = AnchorsOf(PageCount());
  page.SetActive(PageCount() == current_);
  return page;
}

void PagedView::SetCurrentPage(int page, bool slide) {
  if (!Exists(page)) return;
  const bool changed = page != current_;
  dragging_ = false;
  if (!slide || !IsActiveAndEnabled()) {
    shift_ = 0;
  } else if (page == beside_ && shift_ != 0) {
    // The page in the gap becomes current without a jump: at a shift of -0.4 it already stands at
    // 0.6, which is its new shift.
    shift_ -= SideOf(shift_);
  } else if (changed) {
    // A later page comes in from the right, an earlier one from the left, and always from one
    // width away, however many pages lie between.
    shift_ = page > current_ ? 1 : -1;
  }
  if (changed) beside_ = std::exchange(current_, page);
  PlacePages();
  // Raised last, so a listener finds the new page current and in place.
  if (changed) onPageChanged.Raise(current_);
}

bool PagedView::AcceptsDrag(Vec2 movement) const {
  return swipeable && std::abs(movement.x) > std::abs(movement.y);
}

void PagedView::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  lastShift_ = shift_;
  velocity_ = 0;
}

void PagedView::OnDrag(const PointerEvent& event) {
  const float width = object().OnCanvas().Bounds().Width();
  if (!dragging_ || width <= 0) return;
  const float before = shift_;
  shift_ = std::clamp(shift_ + event.delta.x / width, -1.f, 1.f);
  // A product of 0 or less means the shift left zero or changed sign, so the gap is now on the
  // other side. Otherwise the page beside is kept, as it may be a distant one from an unfinished
  // turn.
  if (before * shift_ <= 0) beside_ = shift_ < 0 ? current_ + 1 : current_ - 1;
  // Past the first or last page there is nothing to pull in, so the current page stays put.
  if (!Exists(beside_)) shift_ = 0;
  PlacePages();
}

void PagedView::OnEndDrag(const PointerEvent& event) {
  if (!std::exchange(dragging_, false) || event.cancelled || shift_ == 0) return;
  // A shift of -0.2 at -1 width per second heads for -0.4 and turns the page; at +1 it heads for 0
  // and slides back.
  const float heading = shift_ + velocity_ * kFlickSeconds;
  if (heading * SideOf(shift_) > kTurningShift) SetCurrentPage(beside_);
}

void PagedView::Update() {
  const float seconds = DeltaTime();
  if (seconds <= 0) return;
  if (dragging_) {
    const float moved = shift_ - std::exchange(lastShift_, shift_);
    // Measured here rather than in `OnDrag`, so a pointer held still brings the velocity down.
    velocity_ = Lerp(moved / seconds, velocity_, std::exp(-kVelocitySmoothing * seconds));
  } else if (shift_ != 0) {
    shift_ *= std::exp(-kSlideRate * seconds);
    // Decay alone would not reach 0, and the page beside stays active until it does.
    if (std::abs(shift_) < kRestingShift) shift_ = 0;
    PlacePages();
  }
}

void PagedView::OnDisable() {
  dragging_ = false;
  shift_ = 0;
  PlacePages();
}

bool PagedView::FillsGap(int page) const { return page == beside_ && shift_ != 0; }

Anchors PagedView::AnchorsOf(int page) const {
  // The page that fills the gap is beside the current one even when a turn passes over others.
  const float left =
      FillsGap(page) ? shift_ - SideOf(shift_) : static_cast<float>(page - current_) + shift_;
  return {{left, 0}, {left + 1, 1}};
}

void PagedView::PlacePages() {
  for (int number = 1; number <= PageCount(); ++number) {
    Object* const page = pages_[number - 1].Get();
    // An empty handle is skipped but keeps its number, so later pages do not move up.
    if (!page) continue;
    page->anchors = AnchorsOf(number);
    const bool inView = number == current_ || FillsGap(number);
    if (page->ActiveSelf() != inView) page->SetActive(inView);
  }
}

}  // namespace engine
