#pragma once

#include <optional>

#include "engine/input/handlers.h"
#include "engine/input/input_event.h"
#include "engine/scene/component.h"

namespace engine {

/// Routes the pointer and the keyboard to the handlers in the tree.
class Input {
 public:
  explicit Input(Object& root) : root_(root) {}

  static Input& Current();

  /// Whether the key of that name went down in this frame.
  bool GetKeyDown(std::string_view key) const;

  /// Where a pointer was last seen on the canvas.
  Vec2 PointerPosition() const { return pointerPosition_; }

  /// The object that was last pressed or selected, or null.
  Object* Selected() const { return selected_.Get(); }
  void Select(Object* object);

  /// The topmost object with a graphic that takes a touch at `point`, or null.
  Object* HitTest(Vec2 point) const;

  /// The object that a press at `point` would reach, or null.
  Object* PressTargetAt(Vec2 point) const;

  void BeginFrame() { keysDown_.clear(); }
  void Dispatch(const InputEvent& event, Vec2 point);
  void CancelPresses();

 private:
  struct Press {
    PointerEvent event;
    Handle<Object> hit;
    Handle<Object> target;
    Handle<Component> dragged;
    bool dragDecided = false;
  };

  struct Click {
    double time;
    Vec2 position;
    Handle<Object> target;
  };

  void Down(int pointer, Vec2 point);
  void Move(Press& press, Vec2 point);
  void Up(int pointer, std::optional<Vec2> releasePoint);
  void BeginDrag(Press& press);
  bool RepeatsLastClick(const Press& press) const;
  Press* FindPress(int pointer);

  Object& root_;
  std::vector<Press> presses_;
  std::optional<Click> lastClick_;
  std::vector<std::string> keysDown_;
  Handle<Object> selected_;
  Vec2 pointerPosition_;
};

}  // namespace engine
