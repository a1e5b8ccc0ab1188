#include "engine/window/renderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/gfx/surface.h"

namespace engine {
namespace {

constexpr int kIndicesPerQuad = 6;

SDL_BlendMode BlendModeOf(const DrawList::Material& material) {
  if (material.opaque) return SDL_BLENDMODE_NONE;
  return material.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

std::size_t BytesOf(int width, int height) { return sizeof(Pixel) * width * height; }

/// Waits for all that has been drawn. A software driver keeps every texture of its queued jobs,
/// even a destroyed one, until the job's place is used again; this keeps the queue to one job.
void Finish(SDL_Renderer* renderer) {
  Pixel pixel;
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer, &corner, kPixelFormat, &pixel, sizeof(pixel));
}

}  // namespace

Renderer::Renderer(SDL_Window* window, PageLoader& loader, bool waitForDisplay,
                   std::size_t textureBudgetBytes)
    : renderer_(SDL_CreateRenderer(window, -1, waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0)),
      loader_(loader),
      budget_(textureBudgetBytes) {
  if (!renderer_) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
}

Vec2 Renderer::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

bool Renderer::Draw(const DrawList& frame, bool waitForPages) {
  const bool complete = PrepareTextures(frame, waitForPages);
  const auto batches = frame.Batches();
  const auto broken = [&](std::size_t i) { return batches[i].texture && !batchTextures_[i]; };
  const Vec2 uncovered = PixelSize() - frame.CanvasSize() * frame.PixelsPerUnit();
  if (!frame.CoversScreen() || broken(0) || std::max(uncovered.x, uncovered.y) >= 0.5f) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
  }
  for (std::size_t i = 0; i < batches.size(); ++i) {
    if (!broken(i)) DrawBatch(batches[i], batchTextures_[i]);
  }
  return complete;
}

void Renderer::Show() { SDL_RenderPresent(renderer_.get()); }

void Renderer::AdoptFinishedPages() {
  for (const auto& page : loader_.Finished()) CopyOf(page, 0);
}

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

bool Renderer::PrepareTextures(const DrawList& frame, bool waitForPages) {
  ++frameNumber_;
  std::erase_if(copies_, [](const auto& entry) { return entry.second.source.expired(); });

  // What this frame needs is marked first, so that loading one page does not drop another.
  std::vector<std::shared_ptr<Texture>> missing;
  for (const DrawList::Batch& batch : frame.Batches()) {
    if (!batch.texture) continue;
    const auto found = copies_.find({batch.texture->Id(), batch.material.halvings});
    if (found != copies_.end()) {
      found->second.lastFrame = frameNumber_;
    } else if (!HasCopyOf(*batch.texture)) {
      missing.push_back(batch.texture);
    }
  }
  batchTextures_.clear();
  bool complete = true;
  for (const DrawList::Batch& batch : frame.Batches()) {
    std::erase_if(missing, [this](const auto& page) { return HasCopyOf(*page); });
    for (const auto& page : missing) loader_.Request(page);
    if (!waitForPages && batch.texture && batch.texture->streamed && !HasCopyOf(*batch.texture)) {
      complete = false;
      batchTextures_.push_back(nullptr);
      continue;
    }
    batchTextures_.push_back(
        batch.texture ? CopyOf(batch.texture, batch.material.halvings).texture.get() : nullptr);
  }
  MakeRoom(0);
  return complete;
}

bool Renderer::HasCopyOf(const Texture& source) const {
  const auto first = copies_.lower_bound({source.Id(), 0});
  return first != copies_.end() && first->first.first == source.Id();
}

Renderer::Copy& Renderer::CopyOf(const std::shared_ptr<Texture>& source, int halvings) {
  if (!SDL_RenderTargetSupported(renderer_.get())) halvings = 0;
  const auto [entry, isNew] = copies_.try_emplace({source->Id(), halvings});
  Copy& copy = entry->second;
  copy.lastFrame = frameNumber_;
  if (!isNew) {
    if (copy.revision != source->Revision()) UploadChanges(copy, *source);
    return copy;
  }
  copy.source = source;
  copy.revision = source->Revision();
  if (halvings == 0) {
    Upload(copy, *source);
    return copy;
  }
  // A larger copy made only for this is the first to go: a list of thumbnails needs many.
  const auto existing = copies_.find({source->Id(), halvings - 1});
  const std::uint64_t lastDrawn = existing == copies_.end() ? 0 : existing->second.lastFrame;
  Copy& larger = CopyOf(source, halvings - 1);
  Halve(copy, larger.texture.get());
  larger.lastFrame = lastDrawn;
  return copy;
}

void Renderer::Upload(Copy& copy, Texture& source) {
  MakeRoom(BytesOf(source.Width(), source.Height()));
  const Surface surface = loader_.Take(source);
  if (!surface || !Allocate(copy, surface->w, surface->h, SDL_TEXTUREACCESS_STATIC)) return;
  SDL_UpdateTexture(copy.texture.get(), nullptr, surface->pixels, surface->pitch);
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

void Renderer::Halve(Copy& copy, SDL_Texture* larger) {
  int width = 0;
  int height = 0;
  if (!larger || SDL_QueryTexture(larger, nullptr, nullptr, &width, &height) != 0) return;
  if (!Allocate(copy, (width + 1) / 2, (height + 1) / 2, SDL_TEXTUREACCESS_TARGET)) return;
  SDL_SetRenderTarget(renderer_.get(), copy.texture.get());
  SDL_SetTextureBlendMode(larger, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_.get(), larger, nullptr, nullptr);
  Finish(renderer_.get());
  SDL_SetRenderTarget(renderer_.get(), nullptr);
}

bool Renderer::Allocate(Copy& copy, int width, int height, SDL_TextureAccess access) {
  copy.texture.reset(SDL_CreateTexture(renderer_.get(), kPixelFormat, access, width, height));
  if (!copy.texture) {
    log::ErrorOnce("A texture of {}x{} cannot be made: {}", width, height, SDL_GetError());
    return false;
  }
  SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
  copy.bytes = BytesOf(width, height);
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
