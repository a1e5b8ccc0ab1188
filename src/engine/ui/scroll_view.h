#pragma once

#include <optional>

#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

/// Shows a longer content object through its own rectangle, moved by drags and the wheel. How far
/// it scrolls follows the content's size: set that, or give the content a fitting layout group.
/// Children of the content are passed over while their rectangle is out of view.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  explicit ScrollView(Axis axis = Axis::Vertical) : axis_(axis) {}

  /// Raised with the new offset in every frame in which the content has moved.
  Event<float> onMoved;

  /// At first an empty child "content", as broad as the view.
  Object& Content() const { return *content_; }

  /// Scrolls another child from now on, which is hung from the view's top or left edge. Each
  /// content keeps its own offset.
  void SetContent(Object& content);

  /// How far the content is scrolled from its top or left end. Outside 0 to `MaxOffset` while it is
  /// stretched past an end.
  float Offset() const;
  float MaxOffset() const;

  /// 0 at the top or left end, 1 at the other.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);

  /// Each stays within the ends, and either jumps or glides.
  void ScrollTo(float offset, bool glide = false);
  void CentreOn(const Object& item, bool glide = false);

  void StopMovement();

  void OnDragPossible(const PointerEvent&) override { StopMovement(); }
  bool AcceptsDrag(Vec2 movement) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(Vec2 notches) override;

 private:
  void Build() override;
  void LateUpdate() override;
  void OnDisable() override;

  float Along(Vec2 vector) const { return axis_ == Axis::Vertical ? vector.y : vector.x; }

  /// The part of a movement in the view's space that adds to the offset.
  float Forwards(Vec2 movement) const { return axis_ == Axis::Vertical ? movement.y : -movement.x; }

  float WithinEnds(float offset) const;
  void SetOffset(float offset);
  void SettleLayout();
  void Coast(float seconds);

  Axis axis_;
  Handle<Object> content_;
  std::optional<float> dragged_;  ///< Where the pointer would have the offset, were there no ends.
  std::optional<float> glideTarget_;
  float velocity_ = 0;
  float lastOffset_ = 0;
};

}  // namespace engine
