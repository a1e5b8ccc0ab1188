#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/window/memory_reserve.h"

namespace engine {

/// Draws draw lists into a window, and keeps its own copies of the textures drawn lately.
class Renderer {
 public:
  /// Throws `std::runtime_error` when the window cannot be drawn into.
  Renderer(SDL_Window* window, const MemoryReserve& reserve, bool waitForDisplay,
           std::size_t textureBudgetBytes);

  Vec2 PixelSize() const;

  /// Draws the frame, to be shown or read back. Unless `lasting`, a page is halved only once frames
  /// in a row have asked for it, since whatever pops in is small for a moment. And only one
  /// page is halved in a frame. False while any is waiting.
  bool Draw(const DrawList& frame, bool lasting);
  void Show();

  std::shared_ptr<Texture> ReadBack();

  std::size_t TextureBytes() const;

  /// Forgets every copy, as when the graphics device has lost them.
  void DropTextures() { copies_.clear(); }

 private:
  struct Deleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  };

  struct Copy {
    std::weak_ptr<Texture> source;
    std::unique_ptr<SDL_Texture, Deleter> texture;  ///< None when the source is broken.
    std::size_t bytes = 0;
    std::uint64_t revision = 0;
    std::uint64_t lastFrame = 0;
  };

  /// A texture's id, and how often the copy was halved.
  using CopyKey = std::pair<std::uint64_t, int>;

  bool PrepareTextures(const DrawList& frame, bool lasting);
  Copy& CopyOf(const std::shared_ptr<Texture>& source, int halvings);
  void Upload(Copy& copy, Texture& source, int halvings);
  void UploadChanges(Copy& copy, Texture& source);
  bool Allocate(Copy& copy, int width, int height);
  void MakeRoom(std::size_t bytes);
  void DrawBatch(const DrawList::Batch& batch, SDL_Texture* texture);

  std::unique_ptr<SDL_Renderer, Deleter> renderer_;
  const MemoryReserve& reserve_;
  std::size_t budget_;
  std::map<CopyKey, Copy> copies_;
  std::map<CopyKey, int> framesAsked_;  ///< For the halved copies that the last frame lacked.
  std::uint64_t frameNumber_ = 0;
  std::vector<SDL_Texture*> batchTextures_;
  std::vector<int> quadIndices_;
};

}  // namespace engine
