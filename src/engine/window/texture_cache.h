#pragma once

#include <SDL.h>

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/window/memory_reserve.h"
#include "engine/window/store_layout.h"

namespace engine {

/// A renderer's copies of the textures drawn lately.
///
/// Pages share one large texture, the store, which is made once: textures that come and go would
/// scatter the heap, and fresh memory costs a frame more than unpacking a page does. Whatever is
/// not a page, or finds no place there, gets a texture of its own.
class TextureCache {
 public:
  /// `storeSize` is in pixels, and may be none. The budget is for the other textures.
  TextureCache(SDL_Renderer* renderer, const MemoryReserve& reserve, Vec2 storeSize,
               std::size_t budgetBytes, std::size_t pixelsPerFrame);

  /// Where a batch's texture lies.
  struct Location {
    SDL_Texture* texture = nullptr;  ///< None when it is broken, or the batch has none.
    Rect part{{0, 0}, {1, 1}};
  };

  /// Loads what the frame needs, and gives a location for each of its batches. Unless `lasting`, a
  /// page is halved only once frames in a row have asked for it, since whatever pops in is small
  /// for a moment. That is done beside the frames, which use the larger copy meanwhile.
  ///
  /// Once this frame has unpacked `pixelsPerFrame`, further pages wait for the next frames, so that
  /// the frame in which a screen or a dialog opens takes little longer than any other. A page that
  /// is shown small and hides nothing, as a dialog's while it pops in, simply has no location
  /// until then. Any other page waits only if `mayHold`, and the frame is then `Held`.
  std::vector<Location> Prepare(const DrawList& frame, bool lasting, bool mayHold = false);

  /// Whether the last frame got every copy that it asked for.
  bool Settled() const { return framesAsked_.empty() && !deferred_ && !held_; }

  /// Whether the last frame lacks a page that it cannot be shown without.
  bool Held() const { return held_; }

  std::size_t Bytes() const;

  /// Forgets every copy, as when the graphics device has lost them.
  void Drop();

 private:
  struct Deleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  };
  using OwnTexture = std::unique_ptr<SDL_Texture, Deleter>;

  struct Copy {
    std::weak_ptr<Texture> source;
    std::uint64_t revision = 0;
    std::uint64_t lastFrame = 0;
    std::uint64_t framesDrawn = 0;
    PixelArea area;  ///< Empty when the source is broken.
    OwnTexture own;  ///< None when it lies in the store.

    std::uint64_t Worth() const;
    std::size_t Bytes() const;
    bool IsStored() const { return !own && area.Count() > 0; }
  };

  /// A texture's id, and how often the copy was halved.
  using CopyKey = std::pair<std::uint64_t, int>;

  /// A page that another thread is halving.
  struct Halving {
    std::shared_ptr<Texture> page;
    int halvings = 0;
    std::unique_ptr<Texture> result;
    std::future<bool> whole;  ///< Last, so that the thread ends before what it works on.
  };

  std::vector<std::optional<CopyKey>> ChooseCopies(const DrawList& frame, bool lasting);
  void StartHalving(const std::shared_ptr<Texture>& page, int halvings);
  void TakeFinishedHalving();

  void Load(const std::shared_ptr<Texture>& source, int halvings);
  Copy& AddCopy(const std::shared_ptr<Texture>& source, int halvings);
  std::optional<PixelArea> ClearPlaceInStore(int width, int height);
  void MakeRoom(std::size_t bytes);
  OwnTexture MakeTexture(int width, int height);
  void Fill(const Copy& copy, int top, int rows, const Pixel* pixels);
  Location LocationOf(const Copy& copy) const;

  SDL_Renderer* renderer_;
  const MemoryReserve& reserve_;
  std::size_t budget_;
  std::size_t pixelsPerFrame_;
  PixelArea storeArea_;
  OwnTexture store_;
  std::map<CopyKey, Copy> copies_;
  std::map<CopyKey, int> framesAsked_;  ///< For the halved copies that the last frame lacked.
  std::optional<Halving> halving_;
  std::uint64_t frameNumber_ = 0;
  bool deferred_ = false;  ///< Whether the last frame left a page to the next.
  bool held_ = false;
};

}  // namespace engine
