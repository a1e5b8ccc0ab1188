#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture.h"

namespace engine {

enum class Blend { Normal, Additive };

/// One frame's drawing, gathered back to front in canvas units (y up, origin at the centre of the
/// screen) and batched by texture. What the opaque core of a later sprite hides is left out.
class DrawList {
 public:
  /// How much of what is made while listing, such as new letters, one frame may make.
  enum class Pace {
    Whole,   ///< All of it, as a picture that is read back needs.
    Spread,  ///< A share; the rest waits for the frames after, which is what a window shows.
  };

  explicit DrawList(Pace pace = Pace::Whole) : pace_(pace) {}

  /// From the next frame on.
  void SetPace(Pace pace) { pace_ = pace; }

  /// Starts a frame of a canvas of `canvasSize`, shown at `pixelsPerUnit`.
  void Begin(Vec2 canvasSize, float pixelsPerUnit);

  /// Draws the whole sprite over `rect`, placed by `transform`.
  void AddSprite(const Sprite& sprite, const Affine& transform, const Rect& rect, Color color,
                 Blend blend = Blend::Normal);

  /// Draws `part` of the sprite, where (0, 0) is its bottom left and (1, 1) its top right.
  void AddSpritePart(const Sprite& sprite, const Rect& part, const Affine& transform,
                     const Rect& rect, Color color, Blend blend = Blend::Normal);

  struct Corner {
    Vec2 position;
    Vec2 spritePoint;  ///< As the points of `part` above.
    Color color;
  };

  /// Draws any four-cornered piece of the sprite; the corners go around it.
  void AddQuad(const Sprite& sprite, const std::array<Corner, 4>& corners,
               Blend blend = Blend::Normal);

  /// Until the matching `PopClip`, nothing is drawn outside `rect` and the clips around it.
  void PushClip(const Rect& rect);
  void PopClip();

  /// The part of the canvas that can be drawn on now.
  const Rect& Clip() const { return clips_.back(); }

  Vec2 CanvasSize() const { return clips_.front().Size(); }
  float PixelsPerUnit() const { return pixelsPerUnit_; }

  /// A canvas point in pixels from the top left of the screen.
  Vec2 ToPixels(Vec2 point) const;

  struct Vertex {
    Vec2 position;  ///< In pixels from the top left.
    Pixel color;
    Vec2 uv;
  };

  /// How a batch is put on the screen.
  struct Material {
    Texture* texture = nullptr;  ///< None for solid colours.
    int halvings = 0;  ///< Sprites shown much reduced are drawn from a page halved this often.
    Blend blend = Blend::Normal;
    bool opaque = false;  ///< Replaces what is under it, which is cheaper than blending.
    bool operator==(const Material&) const = default;
  };

  /// What one draw call draws.
  struct Batch {
    Material material;
    std::shared_ptr<Texture> texture;  ///< Keeps the material's texture alive.
    std::vector<Vertex> vertices;      ///< Four to a quad.
    std::vector<Rect> quadBounds;
    Rect bounds;
    bool hides = false;  ///< Whether something drawn before is left out because of it.
  };

  std::span<const Batch> Batches() const { return {batches_.data(), batchCount_}; }
  std::size_t QuadCount() const;

  /// Whether the first quad hides the whole screen, which then needs no clearing.
  bool CoversScreen() const { return coversScreen_; }

  /// The same for two frames that look the same.
  std::uint64_t Fingerprint() const;

  /// Whether the frame may make one more thing. Once it may not, it is incomplete and not worth
  /// showing. A few incomplete frames in a row are followed by one that may make everything, so
  /// that even a frame that needs more than a cache holds is shown.
  bool MayMake();

  /// Whether the frame has all that it asked to make.
  bool Complete() const { return complete_; }

  /// Whether the frame may move one more thing that it draws from, such as a letter onto a newer
  /// texture. What may not move is drawn from where it lies, and moves in a later frame.
  bool MayMove();

 private:
  using Quad = std::array<Corner, 4>;

  void Add(const Sprite& sprite, const Quad& corners, Blend blend, bool whole);
  void Append(Batch& batch, const Rect& uv, const Quad& corners, const Rect& bounds);
  Batch& BatchFor(const Material& material, const Sprite& sprite, const Rect& bounds);
  void DropBatches();

  /// Takes what lies under `cover` out of the quads added so far, and tells whether the cover was
  /// large enough to look for that.
  bool Hide(Rect cover);
  void CutOut(Batch& batch, const Rect& cover, std::size_t first);

  float pixelsPerUnit_ = 1;
  std::vector<Rect> clips_{Rect{}};  ///< The first is the canvas.
  std::vector<Batch> batches_;       ///< Those past the count only lend their memory.
  std::size_t batchCount_ = 0;
  Batch spare_;  ///< Lends its memory to a batch that is being cut.
  bool coversScreen_ = false;
  Pace pace_;
  int makingsLeft_ = 0;
  int movesLeft_ = 0;
  int incompleteInARow_ = 0;
  bool complete_ = true;
};

}  // namespace engine
