/*
 * Keeps copies of pictures in SDL textures. Pages share one large store when a place can be found;
 * other pictures, and pages without a place, get a texture of their own under a byte budget. Each
 * call of Prepare counts as a frame: it chooses a copy for each batch, loads what is absent and
 * returns where each lies. Copies stamped with the current frameNumber_ count as needed, which
 * steers what is pushed out. Halved copies are usually made on another thread while a larger one
 * stands in.
 */
#include "engine/window/texture_cache.h"

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "engine/gfx/page_file.h"
#include "engine/gfx/surface.h"

namespace engine {
namespace {

constexpr int kFramesBeforeHalving = 12;

/// A copy counts as drawn one frame later for every so many frames that it has served, so that the
/// pages of nearly every screen outlast a cloud that hides them for a moment.
constexpr int kFramesPerFrameOfGrace = 8;

PixelArea AreaOf(const Texture& source, int halvings) {
  return {.width = Halved(source.Width(), halvings), .height = Halved(source.Height(), halvings)};
}

}  // namespace

std::uint64_t TextureCache::Copy::Worth() const {
  // A copy last drawn in frame 100 after 80 frames of use counts as 110, and so outlasts a new one
  // last drawn in frame 105.
  return lastFrame + framesDrawn / kFramesPerFrameOfGrace;
}

std::size_t TextureCache::Copy::Bytes() const { return sizeof(Pixel) * area.Count(); }

TextureCache::TextureCache(SDL_Renderer* renderer, const MemoryReserve& reserve, Vec2 storeSize,
                           std::size_t budgetBytes, std::size_t pixelsPerFrame)
    : renderer_(renderer),
      reserve_(reserve),
      budget_(budgetBytes),
      pixelsPerFrame_(pixelsPerFrame),
      storeArea_{.width = static_cast<int>(storeSize.x), .height = static_cast<int>(storeSize.y)} {}

std::size_t TextureCache::Bytes() const {
  std::size_t total = 0;
  for (const auto& [key, copy] : copies_) total += copy.Bytes();
  return total;
}

void TextureCache::Drop() {
  copies_.clear();
  store_.reset();
}

std::vector<TextureCache::Location> TextureCache::Prepare(const DrawList& frame, bool lasting,
                                                          bool mayHold) {
  ++frameNumber_;
  std::erase_if(copies_, [](const auto& entry) { return entry.second.source.expired(); });
  const auto keys = ChooseCopies(frame, lasting);
  // Unless `lasting`, the keys have already settled on other copies, so one that is taken here is
  // first drawn in a later frame.
  TakeFinishedHalving();

  // From the largest down, since a page may push smaller ones out of the store.
  const auto batches = frame.Batches();
  std::vector<std::size_t> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  std::erase_if(order, [&](std::size_t i) { return !keys[i]; });
  std::ranges::sort(order, std::greater(), [&](std::size_t i) {
    return AreaOf(*batches[i].texture, keys[i]->second).Count();
  });
  // What must come now comes first, and the rest while this frame has unpacked little.
  const auto mayWait = [&](std::size_t i) {
    const DrawList::Batch& batch = batches[i];
    return !lasting && batch.texture->IsPage() && batch.material.halvings > 0 && !batch.hides &&
           !copies_.contains(*keys[i]);
  };
  std::ranges::stable_partition(order, [&](std::size_t i) { return !mayWait(i); });
  std::size_t unpacked = 0;
  deferred_ = held_ = false;
  for (const std::size_t i : order) {
    const auto& texture = batches[i].texture;
    const int halvings = keys[i]->second;
    if (texture->IsPage() && !copies_.contains(*keys[i])) {
      const std::size_t pixels = AreaOf(*texture, halvings).Count();
      const bool waits = mayWait(i);
      // The first page is unpacked whatever its size. With a limit of 4 million pixels and pages
      // of 3, 2 and 1 million that may wait, the first loads, the second would make 5 and waits,
      // and the third makes 4 and loads.
      if ((waits || mayHold) && unpacked > 0 && unpacked + pixels > pixelsPerFrame_) {
        (waits ? deferred_ : held_) = true;
        continue;
      }
      unpacked += pixels;
    }
    Load(texture, halvings);
  }
  // Needed even when nothing was loaded, since copies that an earlier frame kept beyond the budget
  // may now go.
  MakeRoom(0);

  // Locations are looked up only after all loading, because a later page may have pushed out an
  // earlier copy. A batch without a copy keeps an empty location.
  std::vector<Location> locations(keys.size());
  for (const std::size_t i : order) {
    if (const auto found = copies_.find(*keys[i]); found != copies_.end()) {
      locations[i] = LocationOf(found->second);
    }
  }
  return locations;
}

/// Also marks the chosen copies as needed, so that loading one does not drop another.
std::vector<std::optional<TextureCache::CopyKey>> TextureCache::ChooseCopies(const DrawList& frame,
                                                                             bool lasting) {
  // Only what this frame asks for is carried over, so a count starts again after a frame without
  // the request. Two batches that ask for the same copy still add one.
  auto askedBefore = std::exchange(framesAsked_, {});
  std::vector<std::optional<CopyKey>> keys;
  for (const DrawList::Batch& batch : frame.Batches()) {
    keys.emplace_back();
    if (!batch.texture || batch.vertices.empty()) continue;
    CopyKey key{batch.texture->Id(), batch.material.halvings};
    // Steps towards the unhalved page until a copy exists. When 2 halvings are wanted and only 1
    // is there, 2 is asked for and 1 is drawn; with neither, the whole page is used. A lasting
    // frame keeps the exact key and has Load make it at once.
    for (; !lasting && key.second > 0 && !copies_.contains(key); --key.second) {
      const bool due = (framesAsked_[key] = askedBefore[key] + 1) >= kFramesBeforeHalving;
      if (due && !halving_) StartHalving(batch.texture, key.second);
    }
    keys.back() = key;
    if (const auto found = copies_.find(key); found != copies_.end()) {
      Copy& copy = found->second;
      if (std::exchange(copy.lastFrame, frameNumber_) != frameNumber_) ++copy.framesDrawn;
    }
  }
  return keys;
}

void TextureCache::StartHalving(const std::shared_ptr<Texture>& page, int halvings) {
  const PixelArea area = AreaOf(*page, halvings);
  auto result = std::make_unique<Texture>(area.width, area.height);
  const auto fill = [into = result->EditPixels(), area](int top, int rows, const Pixel* pixels) {
    std::copy_n(pixels, rows * area.width, into + top * area.width);
  };
  // The thread has only bare pointers to the page and the result, so halving_ has to hold both
  // until it is done.
  auto whole = std::async(std::launch::async, [source = page.get(), halvings, fill] {
    return ReadHalvedPage(*source, halvings, fill, Cores::One);
  });
  halving_ = Halving{page, halvings, std::move(result), std::move(whole)};
}

void TextureCache::TakeFinishedHalving() {
  if (!halving_ || halving_->whole.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    return;
  }
  Halving done = *std::exchange(halving_, std::nullopt);
  // A lasting frame may have loaded the same copy meanwhile; the thread's result is then dropped.
  if (copies_.contains({done.page->Id(), done.halvings})) return;
  Copy& copy = AddCopy(done.page, done.halvings);
  if (!done.whole.get()) copy.area = {};
  Fill(copy, 0, copy.area.height, done.result->Pixels().data());
}

void TextureCache::Load(const std::shared_ptr<Texture>& source, int halvings) {
  if (const auto found = copies_.find({source->Id(), halvings}); found != copies_.end()) {
    Copy& copy = found->second;
    if (std::exchange(copy.revision, source->Revision()) == source->Revision()) return;
    const auto [begin, end] = source->TakeChangedRows();
    if (begin < end) Fill(copy, begin, end - begin, &source->Pixels()[begin * source->Width()]);
    return;
  }
  Copy& copy = AddCopy(source, halvings);
  if (!source->IsPage()) {
    source->TakeChangedRows();
    Fill(copy, 0, source->Height(), source->Pixels().data());
  } else if (!ReadHalvedPage(*source, halvings, [&](int top, int rows, const Pixel* pixels) {
               Fill(copy, top, rows, pixels);
             })) {
    // The failed copy stays in copies_ with an empty area: LocationOf gives it no texture, and the
    // read is not repeated each frame.
    copy.area = {};
    copy.own.reset();
  }
}

TextureCache::Copy& TextureCache::AddCopy(const std::shared_ptr<Texture>& source, int halvings) {
  Copy copy{.source = source,
            .revision = source->Revision(),
            .lastFrame = frameNumber_,
            .area = AreaOf(*source, halvings)};
  const auto [x, y, width, height] = copy.area;
  // Only pages have the margins that keep their neighbours in the store from showing.
  if (const auto place = source->IsPage() ? ClearPlaceInStore(width, height) : std::nullopt) {
    copy.area = *place;
  } else {
    MakeRoom(copy.Bytes());
    copy.own = MakeTexture(width, height);
    if (!copy.own) {
      log::ErrorOnce("A texture of {}x{} cannot be made: {}", width, height, SDL_GetError());
      copy.area = {};
    }
    reserve_.TrimIfOutgrown();
  }
  // Entered only after its place is cleared, since that erases the stored copies which overlap the
  // place.
  return copies_[{source->Id(), halvings}] = std::move(copy);
}

std::optional<PixelArea> TextureCache::ClearPlaceInStore(int width, int height) {
  // The store is made with the first page that asks for a place. If that fails, storeArea_ becomes
  // empty, so no page fits and no further attempt is made.
  if (!store_ && storeArea_.Count() > 0) {
    store_ = MakeTexture(storeArea_.width, storeArea_.height);
    // A device that has no textures so large spends as much on separate ones.
    if (!store_) budget_ += sizeof(Pixel) * std::exchange(storeArea_, {}).Count();
  }
  std::vector<StoredPage> pages;
  for (const auto& [key, copy] : copies_) {
    if (copy.IsStored()) pages.push_back({copy.area, copy.lastFrame == frameNumber_, copy.Worth()});
  }
  const auto place = FindPlace(storeArea_, pages, width, height);
  if (place) {
    // Copies that this frame needs may go too, but FindPlace lets only a larger page push them
    // out.
    std::erase_if(copies_, [&](const auto& entry) {
      return entry.second.IsStored() && entry.second.area.Overlaps(*place);
    });
  }
  return place;
}

void TextureCache::MakeRoom(std::size_t bytes) {
  // Drops one copy at a time and counts again. With a budget of 100, 30 to add and copies of 50
  // and 40, the total is 120, so the one worth less goes. Stored copies are skipped, as erasing
  // them frees no texture; needed ones count but stay, even if the total then remains above the
  // budget.
  while (true) {
    std::size_t total = bytes;
    auto weakest = copies_.end();
    for (auto entry = copies_.begin(); entry != copies_.end(); ++entry) {
      const Copy& copy = entry->second;
      if (!copy.own) continue;
      total += copy.Bytes();
      if (copy.lastFrame == frameNumber_) continue;
      if (weakest == copies_.end() || copy.Worth() < weakest->second.Worth()) weakest = entry;
    }
    if (total <= budget_ || weakest == copies_.end()) return;
    copies_.erase(weakest);
  }
}

TextureCache::OwnTexture TextureCache::MakeTexture(int width, int height) {
  OwnTexture texture(
      SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_STATIC, width, height));
  if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

void TextureCache::Fill(const Copy& copy, int top, int rows, const Pixel* pixels) {
  SDL_Texture* const texture = LocationOf(copy).texture;
  const SDL_Rect area{copy.area.x, copy.area.y + top, copy.area.width, rows};
  if (texture) SDL_UpdateTexture(texture, &area, pixels, sizeof(Pixel) * area.w);
}

TextureCache::Location TextureCache::LocationOf(const Copy& copy) const {
  if (copy.area.Count() == 0) return {};
  if (copy.own) return {.texture = copy.own.get()};
  // Turns pixels into fractions of the store: x 512 in a width of 2048 is 0.25.
  const auto point = [this](int x, int y) {
    return Vec2{static_cast<float>(x) / storeArea_.width,
                static_cast<float>(y) / storeArea_.height};
  };
  const auto& [x, y, width, height] = copy.area;
  return {store_.get(), {point(x, y), point(x + width, y + height)}};
}

}  // namespace engine
