#include "engine/window/subsystem.h"

#include <SDL.h>

#include <mutex>

namespace engine {
namespace {

/// SDL counts the users of its subsystems without a lock of its own.
std::mutex mutex;

}  // namespace

Subsystem::Subsystem(std::uint32_t flags) : flags_(flags) {
  const std::lock_guard lock(mutex);
  running_ = SDL_InitSubSystem(flags) == 0;
}

Subsystem::~Subsystem() {
  const std::lock_guard lock(mutex);
  if (running_) SDL_QuitSubSystem(flags_);
}

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded to the end. Once it is unloaded, the leak checker takes all
/// that its globals still point at for leaks.
extern "C" int dlclose(void*) { return 0; }
#endif
