/*
 * Draws a fading ribbon behind a moving object. The late update ages the recorded points, drops
 * expired ones from the front and adds the current position at the back, so the deque runs from
 * oldest to newest. Drawing follows that order and takes width, opacity and texture position from
 * each point's age.
 */
#include "engine/fx/trail_renderer.h"

#include <algorithm>

#include "engine/gfx/draw_list.h"

namespace engine {
namespace {

/// Shorter moves add no point: their direction would make the ribbon jitter.
constexpr float kShortestStep = 3;

}  // namespace

void TrailRenderer::LateUpdate() {
  for (Point& point : points_) point.age += DeltaTime();
  while (!points_.empty() && points_.front().age >= settings.time) points_.pop_front();

  const Vec2 head = object().WorldPosition();
  // Measured from the last point kept, not the last frame, so slow movement adds up until it
  // reaches the step.
  if (points_.empty() || Distance(points_.back().position, head) >= kShortestStep) {
    points_.push_back({head});
  }
}

void TrailRenderer::Draw(DrawList& list, const Placed& placed) {
  if (points_.size() < 2) return;
  if (!sprite_ || sprite_->name != settings.sprite) sprite_ = LoadSprite(settings.sprite);

  const auto edgesAt = [&](std::size_t index) {
    const Point& point = points_[index];
    // The direction runs between both neighbours, or from the point itself at either end, which
    // smooths the corners.
    const Vec2 along = points_[std::min(index + 1, points_.size() - 1)].position -
                       points_[index > 0 ? index - 1 : 0].position;
    const float freshness = 1 - point.age / settings.time;
    // The oldest point gets no width, so the tail ends in a tip even before it has faded.
    const float halfWidth = index > 0 ? settings.width * freshness / 2 : 0;
    // The floor of 1 avoids dividing by zero when the neighbours coincide.
    const Vec2 across = Vec2{-along.y, along.x} * (halfWidth / std::max(along.Length(), 1.0f));
    const Color shown = placed.Faded(color.WithAlpha(color.a * freshness));
    return std::pair<DrawList::Corner, DrawList::Corner>{
        {point.position + across, {freshness, 1}, shown},
        {point.position - across, {freshness, 0}, shown}};
  };

  auto behind = edgesAt(0);
  for (std::size_t index = 1; index < points_.size(); ++index) {
    const auto ahead = edgesAt(index);
    list.AddQuad(sprite_, {behind.second, ahead.second, ahead.first, behind.first},
                 settings.additive ? Blend::Additive : Blend::Normal);
    // Adjoining quads share this edge exactly, which leaves no gap at a bend.
    behind = ahead;
  }
}

}  // namespace engine
