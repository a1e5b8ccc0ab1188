#pragma once

#include <string>

#include "engine/core/geometry.h"

/// A component takes part in input by also deriving from some of these. An event goes to the
/// topmost graphic that takes touches, and rises from there to the nearest object that handles it.
namespace engine {

struct PointerEvent {
  Vec2 position;       ///< On the canvas.
  Vec2 pressPosition;  ///< Where the press began.
  Vec2 delta;          ///< Since the last drag event; in the first, since the press.
  int pointer = 0;

  /// The press is the second half of a double tap.
  bool repeated = false;

  /// The press ended without a release: it became a drag, or the window lost the pointer.
  bool cancelled = false;
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;

  /// Ends every press, wherever the pointer is by then.
  virtual void OnPointerUp(const PointerEvent& event) = 0;

 protected:
  ~PressHandler() = default;
};

class ClickHandler {
 public:
  /// A press and its release, both on this object.
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~ClickHandler() = default;
};

class DragHandler {
 public:
  /// A press began on or under this object; it may yet become a drag.
  virtual void OnDragPossible(const PointerEvent& /*event*/) {}

  /// Whether to take a drag that sets out by `movement`. A refused one rises further.
  virtual bool AcceptsDrag(Vec2 /*movement*/) const { return true; }

  virtual void OnBeginDrag(const PointerEvent& event) = 0;
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& event) = 0;

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(Vec2 notches) = 0;

 protected:
  ~WheelHandler() = default;
};

/// Hears the keyboard while its object is the selected one.
class KeyboardHandler {
 public:
  virtual void OnKey(const std::string& key) = 0;
  virtual void OnTextInput(const std::string& text) = 0;
  virtual void OnDeselect() = 0;

 protected:
  ~KeyboardHandler() = default;
};

}  // namespace engine
