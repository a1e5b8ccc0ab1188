#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/input/input_event.h"

namespace engine {

class Texture;

/// Naming an icon needs a `Context`.
struct WindowOptions {
  std::string title;
  std::optional<Vec2> size;  ///< In pixels; by default portrait 9:16, fitted to the screen.
  std::string icon;          ///< A sprite's path.
  bool offscreen = false;    ///< Draws for real, but needs no display.

  /// So much memory is made ready while the window opens; see `MemoryReserve`.
  std::size_t reservedBytes = 0;

  /// In pixels, the one texture that pages share; see `TextureCache`.
  Vec2 pageStoreSize;

  /// Beyond this, the other textures that were drawn longest ago are dropped.
  std::size_t textureBudgetBytes = 48 << 20;

  /// What a frame unpacks beside its first new page, in pixels; the rest comes in the frames
  /// after. See `TextureCache::Prepare`.
  std::size_t pagePixelsPerFrame = 1'500'000;
};

/// The resizable window and its renderer.
class Window {
 public:
  /// Throws `std::runtime_error`, with one clear line, when there is no display.
  explicit Window(const WindowOptions& options);
  ~Window();

  /// Throws as the constructor would when the environment names no display, but opens nothing.
  static void RequireDisplay();

  Vec2 PixelSize() const;
  void Resize(Vec2 pixels);

  /// What has happened since the last call, waiting up to `seconds` for a first event.
  std::vector<InputEvent> PollEvents(float seconds = 0);

  /// Shows the frame, unless it is the one already on show or the window is hidden. Tells whether
  /// it drew. Once a frame has been shown, one that is incomplete or lacks pages is held back
  /// instead, while it gathers them: the last picture stays until the frame after.
  bool Present(const DrawList& frame);

  /// Whether the last frame was held back. The next is best started at once.
  bool Held() const;

  /// Draws the frame and reads it back.
  std::shared_ptr<Texture> Capture(const DrawList& frame);

  void ShowSystemCursor(bool shown);

  /// The memory that the renderer's copies of textures take.
  std::size_t TextureBytes() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
