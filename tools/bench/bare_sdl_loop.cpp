/*
 * Draws a fixed set of quads through SDL alone. The constructor opens the window, uploads each
 * distinct texture once and turns the batches into triangle layers, so that DrawFrame only submits
 * them in order, presents and waits. The layers' textures belong to the renderer and are good only
 * while it lives.
 */
#include "bench/bare_sdl_loop.h"

#include <map>
#include <stdexcept>

namespace bench {
namespace {

using namespace engine;

constexpr Vec2 kScreen{720, 1280};
constexpr Vec2 kTile{91, 104};
constexpr int kTilesAcross = 7;
constexpr int kTilesDown = 10;

/// The two triangles of a quad, by its corners.
constexpr int kTriangleCorners[] = {0, 1, 2, 0, 2, 3};

DrawList TileFrame(int quadCount) {
  const auto picture = [](Vec2 size, Color color) {
    return Sprite::FromTexture(
        std::make_shared<Texture>(static_cast<int>(size.x), static_cast<int>(size.y), color), "");
  };
  DrawList frame;
  frame.Begin(kScreen, 1);
  frame.AddSprite(picture(kScreen, kWhite), {}, Rect::Around({}, kScreen), kWhite);
  // The picture is 136x156 for a quad of 91x104, so each tile is scaled down as it is drawn.
  const Sprite tile = picture(kTile * 1.5f, kBlack.WithAlpha(0.5f));
  for (int i = 0; i < quadCount; ++i) {
    // Cells are centred on the screen: quad 0 is at (-3, -4.5), or (-273, -468) in pixels. After
    // 70 quads the grid starts over on top of itself.
    const Vec2 cell{i % kTilesAcross - (kTilesAcross - 1) / 2.f,
                    i / kTilesAcross % kTilesDown - (kTilesDown - 1) / 2.f};
    frame.AddSprite(tile, {}, Rect::Around(cell * kTile, kTile), kWhite);
  }
  return frame;
}

}  // namespace

BareSdlLoop::BareSdlLoop(int quadCount) : BareSdlLoop(TileFrame(quadCount)) {
  // The background comes first and has nothing beneath it to blend with.
  layers_.front().blend = SDL_BLENDMODE_NONE;
}

BareSdlLoop::BareSdlLoop(const DrawList& frame) {
  Open();
  // The null entry is there from the start, so a batch without a texture never gets to Upload.
  std::map<const Texture*, SDL_Texture*> uploaded{{nullptr, nullptr}};
  for (const DrawList::Batch& batch : frame.Batches()) {
    const auto [entry, isNew] = uploaded.try_emplace(batch.texture.get());
    if (isNew) entry->second = Upload(*batch.texture);
    Layer& layer = layers_.emplace_back(
        Layer{entry->second, batch.material.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND});
    for (std::size_t quad = 0; quad < batch.vertices.size(); quad += 4) {
      // Without an index list SDL wants three vertices per triangle, so four corners become six,
      // with 0 and 2 repeated.
      for (const int corner : kTriangleCorners) {
        const auto& [at, color, uv] = batch.vertices[quad + corner];
        layer.vertices.push_back(
            {{at.x, at.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
      }
    }
  }
}

void BareSdlLoop::Open() {
  // The override priority wins over a driver set in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  video_ = std::make_unique<Subsystem>(SDL_INIT_VIDEO);
  window_.reset(SDL_CreateWindow("", 0, 0, kScreen.x, kScreen.y, SDL_WINDOW_OPENGL));
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  if (!renderer_) throw std::runtime_error(SDL_GetError());
}

SDL_Texture* BareSdlLoop::Upload(const Texture& texture) {
  SDL_Texture* const copy = SDL_CreateTextureFromSurface(renderer_.get(), SurfaceOf(texture).get());
  SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
  return copy;
}

void BareSdlLoop::DrawFrame() {
  for (const Layer& layer : layers_) {
    // SDL blends by the texture's mode if there is one and by the renderer's otherwise. Layers can
    // share a texture, so the mode is set before each draw.
    if (layer.texture) SDL_SetTextureBlendMode(layer.texture, layer.blend);
    SDL_SetRenderDrawBlendMode(renderer_.get(), layer.blend);
    SDL_RenderGeometry(renderer_.get(), layer.texture, layer.vertices.data(),
                       static_cast<int>(layer.vertices.size()), nullptr, 0);
  }
  SDL_RenderPresent(renderer_.get());
  FinishDrawing();
}

void FinishDrawing() {
  // Without a current OpenGL context there is no glFinish to call.
  if (!SDL_GL_GetCurrentContext()) return;
  reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
}

}  // namespace bench
