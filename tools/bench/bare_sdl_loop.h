#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/surface.h"
#include "engine/window/subsystem.h"

namespace bench {

/// The yardstick for frame times: an offscreen 720x1280 window that draws prepared quads with
/// nothing but SDL. It can live beside an `engine::Window`, so that the two are timed in turn.
class BareSdlLoop {
 public:
  /// A full-screen background and `quadCount` tile-sized, blended quads.
  explicit BareSdlLoop(int quadCount);

  /// The quads of `frame`, from the same pictures.
  explicit BareSdlLoop(const engine::DrawList& frame);

  /// Draws and shows one frame, and waits until it is finished.
  void DrawFrame();

 private:
  struct Deleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  };

  struct Layer {
    SDL_Texture* texture;  ///< Owned by the renderer.
    SDL_BlendMode blend;
    std::vector<SDL_Vertex> vertices;
  };

  void Open();
  SDL_Texture* Upload(const engine::Texture& texture);

  std::unique_ptr<engine::Subsystem> video_;
  std::unique_ptr<SDL_Window, Deleter> window_;
  std::unique_ptr<SDL_Renderer, Deleter> renderer_;
  std::vector<Layer> layers_;
};

/// Waits until the window that drew last has finished. Showing an offscreen frame does not.
void FinishDrawing();

}  // namespace bench
