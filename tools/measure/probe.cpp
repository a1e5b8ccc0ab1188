// Preloaded into a program, tells on standard error when its first frame is finished, and as it
// ends, its peak memory. So the game is measured as it ships, and just as the bare window is.

#include <dlfcn.h>

#include <cstdio>
#include <ctime>
#include <utility>

namespace {

template <class Function>
Function* Real(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

[[gnu::destructor]] void ReportPeak() {
  std::FILE* const status = std::fopen("/proc/self/status", "r");
  if (!status) return;
  long peak = 0;
  for (char line[256]; std::fgets(line, sizeof line, status);)
    std::sscanf(line, "VmHWM: %ld", &peak);
  std::fclose(status);
  std::fprintf(stderr, "probe peak_kb %ld\n", peak);
}

}  // namespace

extern "C" void SDL_RenderPresent(void* renderer) {
  static const auto present = Real<void(void*)>("SDL_RenderPresent");
  present(renderer);
  static bool first = true;
  if (!std::exchange(first, false)) return;

  // Showing an offscreen frame does not wait for its drawing.
  reinterpret_cast<void (*)()>(Real<void*(const char*)>("SDL_GL_GetProcAddress")("glFinish"))();
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::fprintf(stderr, "probe first_frame_ms %.1f\n", now.tv_sec * 1e3 + now.tv_nsec / 1e6);
}
