/*
 * Passes links and rumble on to SDL. The free Rumble clamps its input and hands it to Controllers,
 * which opens each joystick when it is first to shake and keeps it for later calls.
 */
#include "engine/window/system.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/window/subsystem.h"

namespace engine {
namespace {

/// The controllers, kept open: closing one ends its rumble.
class Controllers {
 public:
  bool Rumble(Uint16 strength, Uint32 ms) {
    if (!subsystem_.Running()) return false;
    bool shook = false;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
      // Keyed by instance ID, since indices shift as devices come and go. A device that failed to
      // open stays null here and is tried again by the next call.
      auto& device = open_[SDL_JoystickGetDeviceInstanceID(index)];
      if (!device) device.reset(SDL_JoystickOpen(index));
      shook |= device && SDL_JoystickRumble(device.get(), strength, strength, ms) == 0;
    }
    return shook;
  }

 private:
  struct Closer {
    void operator()(SDL_Joystick* device) const { SDL_JoystickClose(device); }
  };

  // Declared before open_, so that the joysticks are closed before the subsystem stops.
  Subsystem subsystem_{SDL_INIT_JOYSTICK};
  std::map<SDL_JoystickID, std::unique_ptr<SDL_Joystick, Closer>> open_;
};

}  // namespace

bool OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  log::Warning("A link cannot be opened: {}", SDL_GetError());
  return false;
}

bool Rumble(float strength, float seconds) {
  return AppLocal<Controllers>().Rumble(
      static_cast<Uint16>(std::clamp(strength, 0.f, 1.f) * SDL_MAX_UINT16),
      static_cast<Uint32>(std::max(seconds, 0.f) * 1000));
}

}  // namespace engine
