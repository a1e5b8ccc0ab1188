#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/window/texture_cache.h"
#include "engine/window/window.h"

namespace engine {

/// Draws draw lists into a window.
class Renderer {
 public:
  /// Throws `std::runtime_error` when the window cannot be drawn into.
  Renderer(SDL_Window* window, const MemoryReserve& reserve, const WindowOptions& options);

  Vec2 PixelSize() const;

  enum class Drawn {
    Settled,
    Makeshift,  ///< With textures that are not the best for it yet.
    Held,       ///< Not at all, for want of what the next frames bring.
  };

  /// Draws the frame, to be shown or read back. Unless `lasting`, it may be `Makeshift`, and a
  /// frame that is incomplete is `Held`; so is one that lacks pages if `mayHold`.
  Drawn Draw(const DrawList& frame, bool lasting, bool mayHold = false);
  void Show();

  std::shared_ptr<Texture> ReadBack();

  std::size_t TextureBytes() const { return textures_.Bytes(); }
  void DropTextures() { textures_.Drop(); }

 private:
  void DrawBatch(const DrawList::Batch& batch, const TextureCache::Location& location);

  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
  TextureCache textures_;
  std::vector<int> quadIndices_;
  std::vector<Vec2> uvs_;
};

}  // namespace engine
