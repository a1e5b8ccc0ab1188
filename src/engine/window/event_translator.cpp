/*
 * Maps SDL events to engine events whose pointer positions are in window pixels, and gives nothing
 * for the rest. Translate sorts events by type; the mouse and finger paths each drop the doubles
 * that SDL makes from the other, so that one press is not reported twice. The last mouse position
 * is kept for wheel events, and a finger keeps its number from press to lift.
 */
#include "engine/window/event_translator.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

std::optional<InputEvent> FromWindow(const SDL_WindowEvent& event, Vec2 pixels) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return InputEvent{Kind::Resized, pixels};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return InputEvent{Kind::FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return InputEvent{Kind::FocusLost};
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : event.keysym.sym;
  const bool editsText =
      key == SDLK_BACKSPACE || key == SDLK_DELETE || key == SDLK_LEFT || key == SDLK_RIGHT;
  // A held key counts once unless it edits text, so Ctrl+V held down pastes once.
  if (event.repeat && !editsText) return std::nullopt;
  if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
    // The buffer belongs to the caller and has to go back through SDL_free.
    char* const clipboard = SDL_GetClipboardText();
    InputEvent paste{.kind = Kind::TextInput, .text = clipboard ? clipboard : ""};
    SDL_free(clipboard);
    return paste;
  }
  return InputEvent{.kind = Kind::KeyDown, .text = SDL_GetKeyName(key)};
}

}  // namespace

std::optional<InputEvent> EventTranslator::Translate(const SDL_Event& event,
                                                     const WindowSize& size) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FromMouse(event, size);
    case SDL_MOUSEWHEEL:
      return InputEvent{.kind = Kind::Wheel,
                        .point = mouse_,
                        .wheel = {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return FromFinger(event.tfinger, size.pixels);
    case SDL_KEYDOWN:
      return FromKey(event.key);
    case SDL_TEXTINPUT:
      return InputEvent{.kind = Kind::TextInput, .text = event.text.text};
    case SDL_WINDOWEVENT:
      return FromWindow(event.window, size.pixels);
    case SDL_QUIT:
      return InputEvent{Kind::Quit};
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> EventTranslator::FromMouse(const SDL_Event& event,
                                                     const WindowSize& size) {
  // Mouse positions come in points: in a window 800 points and 1600 pixels wide, x 400 becomes
  // 800. Assigning mouse_ here is what gives wheel events their place.
  const auto moveTo = [&](int x, int y) {
    return mouse_ = {x * size.pixels.x / size.points.x, y * size.pixels.y / size.points.y};
  };
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
    return InputEvent{Kind::PointerMove, moveTo(event.motion.x, event.motion.y)};
  }
  const SDL_MouseButtonEvent& button = event.button;
  // Other buttons are dropped before moveTo, so they leave mouse_ as it was.
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return std::nullopt;
  return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                    moveTo(button.x, button.y)};
}

std::optional<InputEvent> EventTranslator::FromFinger(const SDL_TouchFingerEvent& touch,
                                                      Vec2 pixels) {
  // A touch pad moves the mouse as well; its fingers are not on the screen.
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(touch.touchId);
  if (touch.touchId == SDL_MOUSE_TOUCHID || device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE ||
      device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
    return std::nullopt;
  }
  // SDL gives fingers as fractions of the window, so 0.5 across 1600 pixels is 800.
  const Vec2 point = Vec2{touch.x, touch.y} * pixels;
  const std::pair key(touch.touchId, touch.fingerId);
  if (touch.type == SDL_FINGERDOWN) {
    // Numbers start again at 1 once no finger is down. While one is, a new finger gets the next
    // number even if an earlier one was lifted, so no two fingers that are down share a number.
    if (fingers_.empty()) lastFinger_ = 0;
    return InputEvent{Kind::PointerDown, point, fingers_[key] = ++lastFinger_};
  }
  const auto finger = fingers_.find(key);
  // A finger whose press was not taken has no number, and its moves and lift are dropped.
  if (finger == fingers_.end()) return std::nullopt;
  const int pointer = finger->second;
  if (touch.type == SDL_FINGERMOTION) return InputEvent{Kind::PointerMove, point, pointer};
  fingers_.erase(finger);
  return InputEvent{Kind::PointerUp, point, pointer};
}

}  // namespace engine
