#include "engine/window/renderer.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/gfx/page_file.h"
#include "engine/gfx/surface.h"

namespace engine {
namespace {

constexpr int kIndicesPerQuad = 6;
constexpr int kFramesBeforeHalving = 12;

SDL_BlendMode BlendModeOf(const DrawList::Material& material) {
  if (material.opaque) return SDL_BLENDMODE_NONE;
  return material.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

std::size_t BytesOf(int width, int height) { return sizeof(Pixel) * width * height; }

}  // namespace

Renderer::Renderer(SDL_Window* window, const MemoryReserve& reserve, bool waitForDisplay,
                   std::size_t textureBudgetBytes)
    : renderer_(SDL_CreateRenderer(window, -1, waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0)),
      reserve_(reserve),
      budget_(textureBudgetBytes) {
  if (!renderer_) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
}

Vec2 Renderer::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

bool Renderer::Draw(const DrawList& frame, bool lasting) {
  const bool settled = PrepareTextures(frame, lasting);
  const auto batches = frame.Batches();
  const auto broken = [&](std::size_t i) {
    return batches[i].texture && !batches[i].vertices.empty() && !batchTextures_[i];
  };
  const bool holes = std::ranges::any_of(std::views::iota(std::size_t{0}, batches.size()), broken);
  const Vec2 uncovered = PixelSize() - frame.CanvasSize() * frame.PixelsPerUnit();
  if (!frame.CoversScreen() || holes || std::max(uncovered.x, uncovered.y) >= 0.5f) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
  }
  for (std::size_t i = 0; i < batches.size(); ++i) {
    if (!broken(i)) DrawBatch(batches[i], batchTextures_[i]);
  }
  return settled;
}

void Renderer::Show() { SDL_RenderPresent(renderer_.get()); }

std::shared_ptr<Texture> Renderer::ReadBack() {
  const Vec2 size = PixelSize();
  auto picture = std::make_shared<Texture>(static_cast<int>(size.x), static_cast<int>(size.y));
  const SDL_Rect area{0, 0, picture->Width(), picture->Height()};
  Pixel* const pixels = picture->EditPixels();
  if (SDL_RenderReadPixels(renderer_.get(), &area, kPixelFormat, pixels, BytesOf(area.w, 1)) != 0) {
    log::Warning("The screen cannot be read back: {}", SDL_GetError());
  }
  std::for_each_n(pixels, area.w * area.h, [](Pixel& pixel) { pixel.a = SDL_ALPHA_OPAQUE; });
  return picture;
}

std::size_t Renderer::TextureBytes() const {
  std::size_t total = 0;
  for (const auto& [key, copy] : copies_) total += copy.bytes;
  return total;
}

bool Renderer::PrepareTextures(const DrawList& frame, bool lasting) {
  ++frameNumber_;
  std::erase_if(copies_, [](const auto& entry) { return entry.second.source.expired(); });

  // What this frame needs is marked first, so that loading one page does not drop another.
  bool halvedOne = false;
  auto askedBefore = std::exchange(framesAsked_, {});
  std::vector<std::optional<int>> halvings;
  for (const DrawList::Batch& batch : frame.Batches()) {
    halvings.emplace_back();
    if (!batch.texture || batch.vertices.empty()) continue;
    CopyKey key{batch.texture->Id(), batch.material.halvings};
    for (; !lasting && key.second > 0 && !copies_.contains(key); --key.second) {
      const bool due = (framesAsked_[key] = askedBefore[key] + 1) >= kFramesBeforeHalving;
      if (due && !std::exchange(halvedOne, true)) break;
    }
    halvings.back() = key.second;
    if (copies_.contains(key)) copies_[key].lastFrame = frameNumber_;
  }
  batchTextures_.clear();
  for (std::size_t i = 0; i < halvings.size(); ++i) {
    batchTextures_.push_back(
        halvings[i] ? CopyOf(frame.Batches()[i].texture, *halvings[i]).texture.get() : nullptr);
  }
  MakeRoom(0);
  return framesAsked_.empty();
}

Renderer::Copy& Renderer::CopyOf(const std::shared_ptr<Texture>& source, int halvings) {
  const auto [entry, isNew] = copies_.try_emplace({source->Id(), halvings});
  Copy& copy = entry->second;
  copy.lastFrame = frameNumber_;
  if (!isNew) {
    if (copy.revision != source->Revision()) UploadChanges(copy, *source);
    return copy;
  }
  copy.source = source;
  copy.revision = source->Revision();
  Upload(copy, *source, halvings);
  return copy;
}

void Renderer::Upload(Copy& copy, Texture& source, int halvings) {
  const int width = Halved(source.Width(), halvings);
  const int height = Halved(source.Height(), halvings);
  MakeRoom(BytesOf(width, height));
  if (!Allocate(copy, width, height)) return;
  const auto fill = [&](int top, int rows, const Pixel* pixels) {
    const SDL_Rect area{0, top, width, rows};
    SDL_UpdateTexture(copy.texture.get(), &area, pixels, BytesOf(area.w, 1));
  };
  if (!source.IsPage()) {
    fill(0, source.Height(), source.Pixels().data());
  } else if (!ReadHalvedPage(source, halvings, fill)) {
    copy.texture.reset();
    copy.bytes = 0;
  }
  source.TakeChangedRows();
}

void Renderer::UploadChanges(Copy& copy, Texture& source) {
  copy.revision = source.Revision();
  const Texture::Rows rows = source.TakeChangedRows();
  if (!copy.texture || source.IsPage() || rows.begin == rows.end) return;
  const SDL_Rect area{0, rows.begin, source.Width(), rows.end - rows.begin};
  SDL_UpdateTexture(copy.texture.get(), &area, &source.Pixels()[area.y * area.w],
                    BytesOf(area.w, 1));
}

bool Renderer::Allocate(Copy& copy, int width, int height) {
  copy.texture.reset(
      SDL_CreateTexture(renderer_.get(), kPixelFormat, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!copy.texture) {
    log::ErrorOnce("A texture of {}x{} cannot be made: {}", width, height, SDL_GetError());
    return false;
  }
  SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
  copy.bytes = BytesOf(width, height);
  reserve_.TrimIfOutgrown();
  return true;
}

void Renderer::MakeRoom(std::size_t bytes) {
  for (std::size_t total = TextureBytes() + bytes; total > budget_;) {
    const auto oldest = std::ranges::min_element(
        copies_, {}, [](const auto& entry) { return entry.second.lastFrame; });
    if (oldest == copies_.end() || oldest->second.lastFrame == frameNumber_) return;
    total -= oldest->second.bytes;
    copies_.erase(oldest);
  }
}

void Renderer::DrawBatch(const DrawList::Batch& batch, SDL_Texture* texture) {
  const int vertexCount = static_cast<int>(batch.vertices.size());
  if (vertexCount == 0) return;
  const int indexCount = vertexCount / 4 * kIndicesPerQuad;
  while (std::ssize(quadIndices_) < indexCount) {
    const int first = static_cast<int>(quadIndices_.size()) / kIndicesPerQuad * 4;
    for (const int corner : {0, 1, 2, 0, 2, 3}) quadIndices_.push_back(first + corner);
  }
  if (texture) {
    SDL_SetTextureBlendMode(texture, BlendModeOf(batch.material));
  } else {
    SDL_SetRenderDrawBlendMode(renderer_.get(), BlendModeOf(batch.material));
  }
  constexpr int kStride = sizeof(DrawList::Vertex);
  const DrawList::Vertex& first = batch.vertices.front();
  SDL_RenderGeometryRaw(renderer_.get(), texture, &first.position.x, kStride,
                        reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x,
                        kStride, vertexCount, quadIndices_.data(), indexCount, sizeof(int));
}

}  // namespace engine
