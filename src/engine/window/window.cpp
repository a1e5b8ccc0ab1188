/*
 * Opens an SDL window with its renderer, gathers input from it, and draws a frame only when it
 * differs from the one on show. Video starts first, then the window, then the renderer; the state
 * declares them in that order, so they are torn down in reverse. Polling steers presenting: window
 * events and lost textures clear the remembered fingerprint, so that even an unchanged frame is
 * drawn again, and the hidden flag, brought up to date at the end of a poll, stops drawing
 * altogether.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/gfx/surface.h"
#include "engine/window/event_translator.h"
#include "engine/window/memory_reserve.h"
#include "engine/window/renderer.h"
#include "engine/window/subsystem.h"

namespace engine {
namespace {

constexpr Vec2 kPortraitSize{720, 1280};
constexpr Vec2 kSmallestSize{180, 320};

/// The share of the screen's height that a window takes by default, leaving room for its title.
constexpr float kScreenShare = 0.92f;

// A variable that is set but empty counts as unset: with an empty DISPLAY, `StartVideo` asks for
// wayland, not x11.
bool IsSet(const char* variable) {
  const char* const value = std::getenv(variable);
  return value && *value;
}

std::unique_ptr<Subsystem> StartVideo(bool offscreen) {
  if (!offscreen) Window::RequireDisplay();
  // An earlier offscreen window in this process leaves its override behind, and that would outrank
  // the plain hint set further down.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (offscreen) {
    // A hint of normal priority would lose to an environment variable of the same name.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else if (!IsSet("SDL_VIDEODRIVER")) {
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("DISPLAY") ? "x11" : "wayland");
  }
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  // Neither kind of input is turned into the other, or one touch could arrive twice, once as a
  // touch and once as a mouse press.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  auto video = std::make_unique<Subsystem>(SDL_INIT_VIDEO);
  if (!video->Running()) {
    throw std::runtime_error(std::string("the display cannot be opened: ") + SDL_GetError());
  }
  return video;
}

Vec2 DefaultSize(bool offscreen) {
  SDL_Rect screen;
  if (offscreen || SDL_GetDisplayUsableBounds(0, &screen) != 0) return kPortraitSize;
  // The tighter side decides. On a usable area of 1920 by 1080, the height gives 993.6 / 1280 =
  // 0.776 and the width 2.67, so the window becomes about 559 by 994.
  return kPortraitSize *
         std::min(screen.h * kScreenShare / kPortraitSize.y, screen.w / kPortraitSize.x);
}

int Whole(float length) { return std::max(1, static_cast<int>(std::lround(length))); }

// Cuts the sprite's part out of its page, scaling uv to pixels: on a page 1024 wide, a uv from
// 0.25 to 0.5 gives 256 pixels starting at x = 256. Null when there is no picture to cut from.
Surface PictureOf(const Sprite& icon) {
  if (!icon || !icon->texture) return nullptr;
  const Surface page = SurfaceOf(*icon->texture);
  if (!page) return nullptr;
  const Vec2 pageSize{static_cast<float>(page->w), static_cast<float>(page->h)};
  const Vec2 corner = icon->uv.min * pageSize;
  const Vec2 size = icon->uv.Size() * pageSize;
  const SDL_Rect area{static_cast<int>(std::lround(corner.x)),
                      static_cast<int>(std::lround(corner.y)), Whole(size.x), Whole(size.y)};
  Surface picture(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 0, kPixelFormat));
  // Blending would mix translucent pixels into the blank surface; a plain copy keeps their alpha
  // as it is.
  SDL_SetSurfaceBlendMode(page.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(page.get(), &area, picture.get(), nullptr);
  return picture;
}

}  // namespace

struct Window::State {
  // Must stay ahead of `reserve`, whose initializer reads it.
  WindowOptions options;
  MemoryReserve reserve{options.reservedBytes};
  std::unique_ptr<Subsystem> video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<Renderer> renderer;
  EventTranslator translator;
  // The fingerprint of the settled frame on show. Empty means that the next frame is drawn
  // whatever it holds.
  std::optional<std::uint64_t> frameOnShow;
  bool shownAny = false;  ///< Until then, nothing is on show to hold, and a frame gets its pages.
  bool held = false;
  bool hidden = false;

  void Open(Vec2 size) {
    // On a reopening, the renderer has to go before the window that it draws to.
    renderer.reset();
    window.reset();
    const auto create = [&](Uint32 flags) {
      return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              Whole(size.x), Whole(size.y),
                              flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    // Asking for OpenGL now spares the renderer from making the window a second time.
    window.reset(create(SDL_WINDOW_OPENGL));
    if (!window) window.reset(create(0));
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    if (!options.offscreen) {
      // The minimum never exceeds the size asked for, or it would enlarge a small window: 100 by
      // 400 gets a minimum of 100 by 320.
      SDL_SetWindowMinimumSize(window.get(), Whole(std::min(kSmallestSize.x, size.x)),
                               Whole(std::min(kSmallestSize.y, size.y)));
    }
    renderer = std::make_unique<Renderer>(window.get(), reserve, options);
  }

  EventTranslator::WindowSize Size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {renderer->PixelSize(), {static_cast<float>(width), static_cast<float>(height)}};
  }

  void NoteDamage(const SDL_Event& event) {
    const bool texturesLost =
        event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET;
    if (texturesLost) renderer->DropTextures();
    if (texturesLost || event.type == SDL_WINDOWEVENT) frameOnShow.reset();
  }
};

Window::Window(const WindowOptions& options) : state_(new State{options}) {
  state_->video = StartVideo(options.offscreen);
  state_->Open(options.size.value_or(DefaultSize(options.offscreen)));
  state_->reserve.Release();
  if (!options.offscreen && !options.icon.empty()) {
    SDL_SetWindowIcon(state_->window.get(), PictureOf(LoadSprite(options.icon)).get());
  }
}

Window::~Window() = default;

void Window::RequireDisplay() {
  if (!IsSet("SDL_VIDEODRIVER") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    throw std::runtime_error("there is no display to open a window on (DISPLAY is not set)");
  }
}

Vec2 Window::PixelSize() const { return state_->renderer->PixelSize(); }

void Window::Resize(Vec2 pixels) {
  state_->frameOnShow.reset();
  if (pixels == PixelSize()) return;
  // An offscreen surface keeps the size that it was made with.
  if (state_->options.offscreen) return state_->Open(pixels);
  const auto size = state_->Size();
  // SDL sizes windows in points, which on a dense screen are larger than pixels. If 360 points
  // span 720 pixels, a request for 1080 pixels becomes 540 points.
  const Vec2 points = pixels * (size.points.x / size.pixels.x);
  SDL_SetWindowSize(state_->window.get(), Whole(points.x), Whole(points.y));
}

std::vector<InputEvent> Window::PollEvents(float seconds) {
  std::vector<InputEvent> events;
  SDL_Event event;
  // Rounded up, so that a wait of 0.4 ms becomes 1 ms and not a poll that returns at once.
  const int waitMs = static_cast<int>(std::ceil(std::max(seconds, 0.f) * 1000));
  // Only the first event is waited for; the rest of the queue is then drained without waiting.
  for (int got = SDL_WaitEventTimeout(&event, waitMs); got; got = SDL_PollEvent(&event)) {
    state_->NoteDamage(event);
    if (auto translated = state_->translator.Translate(event, state_->Size())) {
      events.push_back(std::move(*translated));
    }
  }
  // Read once the queue is empty, so hiding and showing again within one poll cancel out, and at
  // most one such event is added.
  const bool hidden =
      SDL_GetWindowFlags(state_->window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
  if (std::exchange(state_->hidden, hidden) != hidden) {
    events.push_back({hidden ? InputEvent::Kind::Hidden : InputEvent::Kind::Shown});
  }
  return events;
}

bool Window::Present(const DrawList& frame) {
  state_->held = false;
  if (state_->hidden) return false;
  const std::uint64_t fingerprint = frame.Fingerprint();
  if (state_->frameOnShow == fingerprint) return false;
  using Drawn = Renderer::Drawn;
  const Drawn drawn = state_->renderer->Draw(frame, /*lasting=*/false, state_->shownAny);
  // Leaving before `Show` keeps the last picture on the screen, and its fingerprint still holds.
  if ((state_->held = drawn == Drawn::Held)) return false;
  state_->shownAny = true;
  // An unsettled frame is shown but not remembered, so presenting the same frame again draws it
  // anew, with whatever copies have become ready since.
  state_->frameOnShow = drawn == Drawn::Settled ? std::optional(fingerprint) : std::nullopt;
  state_->renderer->Show();
  return true;
}

bool Window::Held() const { return state_->held; }

std::shared_ptr<Texture> Window::Capture(const DrawList& frame) {
  state_->renderer->Draw(frame, /*lasting=*/true);
  return state_->renderer->ReadBack();
}

void Window::ShowSystemCursor(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

std::size_t Window::TextureBytes() const { return state_->renderer->TextureBytes(); }

}  // namespace engine
