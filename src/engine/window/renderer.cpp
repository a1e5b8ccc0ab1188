/*
 * Draws a frame's batches through SDL's renderer, with textures supplied by TextureCache. Draw
 * first has the cache prepare a location for each batch, then either holds the frame back or
 * clears where needed and draws the batches in order; Show puts the result on the screen. ReadBack
 * copies what has been drawn, so it belongs after Draw and before Show, which leaves SDL's back
 * buffer undefined.
 */
#include "engine/window/renderer.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/gfx/surface.h"
#include "engine/gfx/texture.h"

namespace engine {
namespace {

constexpr int kIndicesPerQuad = 6;

SDL_BlendMode BlendModeOf(const DrawList::Material& material) {
  if (material.opaque) return SDL_BLENDMODE_NONE;
  return material.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

// textures_ can be built before the check below, since its constructor only stores the renderer.
// Being declared after renderer_, it is destroyed first, while the renderer that its textures
// belong to still exists.
Renderer::Renderer(SDL_Window* window, const MemoryReserve& reserve, const WindowOptions& options)
    : renderer_(SDL_CreateRenderer(window, -1, options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC),
                SDL_DestroyRenderer),
      textures_(renderer_.get(), reserve, options.pageStoreSize, options.textureBudgetBytes,
                options.pagePixelsPerFrame) {
  if (!renderer_) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
}

Vec2 Renderer::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

Renderer::Drawn Renderer::Draw(const DrawList& frame, bool lasting, bool mayHold) {
  const auto locations = textures_.Prepare(frame, lasting, mayHold);
  // Prepare has already run by now, so even a held frame brings pages closer.
  if (!lasting && (textures_.Held() || !frame.Complete())) return Drawn::Held;
  const auto batches = frame.Batches();
  const auto broken = [&](std::size_t i) {
    return batches[i].texture && !batches[i].vertices.empty() && !locations[i].texture;
  };
  const bool holes = std::ranges::any_of(std::views::iota(std::size_t{0}, batches.size()), broken);
  const Vec2 uncovered = PixelSize() - frame.CanvasSize() * frame.PixelsPerUnit();
  // Clearing is skipped when the frame covers the window. A canvas that ends 0.4 pixels short
  // passes as covering; one that ends 0.5 short or more could let old contents show at the edge.
  if (!frame.CoversScreen() || holes || std::max(uncovered.x, uncovered.y) >= 0.5f) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
  }
  for (std::size_t i = 0; i < batches.size(); ++i) {
    if (!broken(i)) DrawBatch(batches[i], locations[i]);
  }
  return textures_.Settled() ? Drawn::Settled : Drawn::Makeshift;
}

void Renderer::Show() { SDL_RenderPresent(renderer_.get()); }

std::shared_ptr<Texture> Renderer::ReadBack() {
  const Vec2 size = PixelSize();
  auto picture = std::make_shared<Texture>(static_cast<int>(size.x), static_cast<int>(size.y));
  const SDL_Rect area{0, 0, picture->Width(), picture->Height()};
  Pixel* const pixels = picture->EditPixels();
  if (SDL_RenderReadPixels(renderer_.get(), &area, kPixelFormat, pixels, sizeof(Pixel) * area.w) !=
      0) {
    log::Warning("The screen cannot be read back: {}", SDL_GetError());
  }
  // Alpha is made full so that the picture is not see-through where the screen's own alpha is
  // lower.
  std::for_each_n(pixels, area.w * area.h, [](Pixel& pixel) { pixel.a = SDL_ALPHA_OPAQUE; });
  return picture;
}

void Renderer::DrawBatch(const DrawList::Batch& batch, const TextureCache::Location& location) {
  SDL_Texture* const texture = location.texture;
  const int vertexCount = static_cast<int>(batch.vertices.size());
  if (vertexCount == 0) return;
  const int indexCount = vertexCount / 4 * kIndicesPerQuad;
  // The indices are shared by the batches and only grow. With 12 of them, which is two quads, the
  // next quad starts at vertex 12 / 6 * 4 = 8.
  while (std::ssize(quadIndices_) < indexCount) {
    const int first = static_cast<int>(quadIndices_.size()) / kIndicesPerQuad * 4;
    for (const int corner : {0, 1, 2, 0, 2, 3}) quadIndices_.push_back(first + corner);
  }
  if (texture) {
    SDL_SetTextureBlendMode(texture, BlendModeOf(batch.material));
  } else {
    // Without a texture, SDL takes the blend mode from the renderer.
    SDL_SetRenderDrawBlendMode(renderer_.get(), BlendModeOf(batch.material));
  }
  uvs_.clear();
  const Vec2 partSize = location.part.Size();
  // Moves each uv into the part of the texture that holds the picture: with a part from 0.25 to
  // 0.5, a uv of 0.5 becomes 0.375.
  for (const auto& vertex : batch.vertices)
    uvs_.push_back(location.part.min + vertex.uv * partSize);

  constexpr int kStride = sizeof(DrawList::Vertex);
  const DrawList::Vertex& first = batch.vertices.front();
  SDL_RenderGeometryRaw(renderer_.get(), texture, &first.position.x, kStride,
                        reinterpret_cast<const SDL_Color*>(&first.color), kStride, &uvs_.front().x,
                        sizeof(Vec2), vertexCount, quadIndices_.data(), indexCount, sizeof(int));
}

}  // namespace engine
