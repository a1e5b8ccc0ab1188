#include "engine/gfx/draw_list.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace engine {
namespace {

using Corner = DrawList::Corner;
using Quad = std::array<Corner, 4>;

constexpr Rect kWholeSprite{{0, 0}, {1, 1}};

/// Opacities that round to nothing, and to everything, in a byte.
constexpr float kInvisible = 0.5f / 255;
constexpr float kSolid = 1 - kInvisible;

/// How far back a quad looks for a batch to join.
constexpr std::size_t kBatchesSearched = 16;
constexpr std::size_t kQuadsSearched = 512;

/// Bilinear sampling starts to skip texels, and so to shimmer, at two of them to a pixel.
constexpr float kMostTexelsPerPixel = 2.2f;
constexpr int kMostHalvings = 2;

/// About a millisecond of new letters.
constexpr int kMakingsPerFrame = 8;
constexpr int kMostIncompleteInARow = 8;
/// About a millisecond of letters copied from one texture to another.
constexpr int kMovesPerFrame = 32;

/// In pixels: a gap this narrow at the edge of the screen holds no pixel's centre.
constexpr float kCoverSlack = 0.25f;

/// In square units. A smaller core hides too little to look for, and a smaller part of a quad is
/// drawn sooner than the quads around it would be.
constexpr float kSmallestCover = 4'000;
constexpr float kSmallestCut = 12'000;
/// A quad is also cut for a smaller hole that takes this much of it, as where tiles are heaped.
constexpr float kSmallestShareCut = 0.5f;
constexpr float kSmallestSharedCut = 2'000;

float AreaOf(const Rect& rect) { return rect.Empty() ? 0 : rect.Width() * rect.Height(); }

/// Whether cutting `hole` out of `quad` saves more than the pieces cost.
bool WorthCutting(const Rect& quad, const Rect& hole) {
  const float area = AreaOf(hole);
  return area >= kSmallestCut ||
         (area >= kSmallestSharedCut && area >= kSmallestShareCut * AreaOf(quad));
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Encloses(const Rect& outer, const Rect& inner, float slack = 0) {
  return outer.min.x <= inner.min.x + slack && outer.min.y <= inner.min.y + slack &&
         outer.max.x >= inner.max.x - slack && outer.max.y >= inner.max.y - slack;
}

void Extend(Rect& rect, Vec2 point) {
  if (point.x < rect.min.x) rect.min.x = point.x;
  if (point.y < rect.min.y) rect.min.y = point.y;
  if (point.x > rect.max.x) rect.max.x = point.x;
  if (point.y > rect.max.y) rect.max.y = point.y;
}

/// Whether the corners are those of an upright rectangle.
bool IsUpright(const Quad& quad) {
  const auto& [a, b, c, d] = quad;
  return a.position.y == b.position.y && b.position.x == c.position.x &&
         c.position.y == d.position.y && d.position.x == a.position.x;
}

/// Where the sprite's core falls, if the quad shows it upright and unmirrored; else nowhere.
Rect CoreOf(const Sprite& sprite, const Quad& quad) {
  const Rect part{quad[0].spritePoint, quad[2].spritePoint};
  const Rect place{quad[0].position, quad[2].position};
  const Rect core = sprite->core.Intersection(part);
  if (core.Empty() || place.Empty() || !IsUpright(quad) ||
      quad[1].spritePoint != Vec2{part.max.x, part.min.y}) {
    return {};
  }
  const Vec2 zoom{place.Width() / part.Width(), place.Height() / part.Height()};
  return {place.min + (core.min - part.min) * zoom, place.min + (core.max - part.min) * zoom};
}

/// Whether the vertices are an upright rectangle of one colour, whose picture is upright too.
bool IsPlain(const DrawList::Vertex* quad) {
  constexpr float kPixelSlack = 0.01f;
  constexpr float kUvSlack = 1e-5f;
  const auto isCorner = [](const auto& corner, const auto& besideIt, const auto& overIt) {
    return Distance(corner.position, {overIt.position.x, besideIt.position.y}) < kPixelSlack &&
           Distance(corner.uv, {overIt.uv.x, besideIt.uv.y}) < kUvSlack;
  };
  // A quad that was clipped may start at any corner.
  const auto upright = [&](int first, int second) {
    return isCorner(quad[first], quad[0], quad[2]) && isCorner(quad[second], quad[2], quad[0]);
  };
  return (upright(1, 3) || upright(3, 1)) && std::all_of(quad, quad + 4, [quad](const auto& each) {
           return each.color == quad->color;
         });
}

/// The vertex at `position` within a plain quad.
DrawList::Vertex VertexAt(const DrawList::Vertex* quad, Vec2 position) {
  const Vec2 span = quad[2].position - quad[0].position;
  const Vec2 way = position - quad[0].position;
  return {position,
          quad->color,
          {Lerp(quad[0].uv.x, quad[2].uv.x, way.x / span.x),
           Lerp(quad[0].uv.y, quad[2].uv.y, way.y / span.y)}};
}

/// A quad that is being cut down to a clip. Each cut adds at most half as many corners again, and
/// only one unless the quad is twisted.
struct Polygon {
  std::array<Corner, 20> corners;
  int count = 0;

  /// The part whose `axis`, times `side`, is at least `edge` times `side`.
  Polygon Cut(float Vec2::*axis, float edge, float side) const {
    Polygon kept;
    for (int i = 0; i < count; ++i) {
      const Corner& from = corners[i];
      const Corner& to = corners[(i + 1) % count];
      const float fromDepth = (from.position.*axis - edge) * side;
      const float toDepth = (to.position.*axis - edge) * side;
      if (fromDepth >= 0) kept.corners[kept.count++] = from;
      if (fromDepth * toDepth < 0) {
        const float t = fromDepth / (fromDepth - toDepth);
        kept.corners[kept.count++] = {Lerp(from.position, to.position, t),
                                      Lerp(from.spritePoint, to.spritePoint, t),
                                      Lerp(from.color, to.color, t)};
      }
    }
    return kept;
  }
};

Polygon Clipped(const Quad& quad, const Rect& clip) {
  return Polygon{{quad[0], quad[1], quad[2], quad[3]}, 4}
      .Cut(&Vec2::x, clip.min.x, 1)
      .Cut(&Vec2::x, clip.max.x, -1)
      .Cut(&Vec2::y, clip.min.y, 1)
      .Cut(&Vec2::y, clip.max.y, -1);
}

int HalvingsFor(const Sprite& sprite, const Quad& quad, float pixelsPerUnit) {
  const Texture* const page = sprite->texture.get();
  if (!page || !page->IsPage()) return 0;
  const float across =
      sprite->uv.Width() * page->Width() / Distance(quad[0].position, quad[1].position);
  const float upwards =
      sprite->uv.Height() * page->Height() / Distance(quad[1].position, quad[2].position);
  float texelsPerPixel = std::min(across, upwards) / pixelsPerUnit;
  int halvings = 0;
  for (; halvings < kMostHalvings && texelsPerPixel > kMostTexelsPerPixel; ++halvings) {
    texelsPerPixel /= 2;
  }
  return halvings;
}

/// Where the sprite lies on its page. The texels of a much reduced page reach past the margin
/// around each sprite, so there the edge is drawn in, out of reach of the neighbours.
Rect UvOf(const Sprite& sprite, int halvings) {
  constexpr float kInsetTexels = 2;
  if (halvings < kMostHalvings) return sprite->uv;
  const Vec2 inset{kInsetTexels / sprite->texture->Width(),
                   kInsetTexels / sprite->texture->Height()};
  return {sprite->uv.min + inset, sprite->uv.max - inset};
}

}  // namespace

void DrawList::Begin(Vec2 canvasSize, float pixelsPerUnit) {
  pixelsPerUnit_ = pixelsPerUnit;
  clips_.assign(1, Rect::Around({}, canvasSize));
  coversScreen_ = false;
  DropBatches();
  incompleteInARow_ = complete_ ? 0 : incompleteInARow_ + 1;
  complete_ = true;
  const bool spread = pace_ == Pace::Spread && incompleteInARow_ < kMostIncompleteInARow;
  makingsLeft_ = spread ? kMakingsPerFrame : std::numeric_limits<int>::max();
  movesLeft_ = pace_ == Pace::Spread ? kMovesPerFrame : std::numeric_limits<int>::max();
}

bool DrawList::MayMove() {
  if (movesLeft_ == 0) return false;
  --movesLeft_;
  return true;
}

bool DrawList::MayMake() {
  if (makingsLeft_ > 0) {
    --makingsLeft_;
    return true;
  }
  complete_ = false;
  return false;
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& transform, const Rect& rect,
                         Color color, Blend blend) {
  AddSpritePart(sprite, kWholeSprite, transform, rect, color, blend);
}

void DrawList::AddSpritePart(const Sprite& sprite, const Rect& part, const Affine& transform,
                             const Rect& rect, Color color, Blend blend) {
  Add(sprite,
      {{{transform.Apply(rect.min), part.min, color},
        {transform.Apply({rect.max.x, rect.min.y}), {part.max.x, part.min.y}, color},
        {transform.Apply(rect.max), part.max, color},
        {transform.Apply({rect.min.x, rect.max.y}), {part.min.x, part.max.y}, color}}},
      blend, part == kWholeSprite);
}

void DrawList::AddQuad(const Sprite& sprite, const Quad& corners, Blend blend) {
  Add(sprite, corners, blend, /*whole=*/false);
}

void DrawList::PushClip(const Rect& rect) { clips_.push_back(Clip().Intersection(rect)); }

void DrawList::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
}

Vec2 DrawList::ToPixels(Vec2 point) const {
  const Rect& canvas = clips_.front();
  return {(point.x - canvas.min.x) * pixelsPerUnit_, (canvas.max.y - point.y) * pixelsPerUnit_};
}

void DrawList::Add(const Sprite& sprite, const Quad& corners, Blend blend, bool whole) {
  if (!sprite) return;
  Rect bounds{corners[0].position, corners[0].position};
  bool visible = false;
  bool solid = true;
  for (const Corner& corner : corners) {
    if (!std::isfinite(corner.position.x + corner.position.y)) return;
    Extend(bounds, corner.position);
    visible |= corner.color.a >= kInvisible;
    solid &= corner.color.a > kSolid;
  }
  const Rect shown = bounds.Intersection(Clip());
  if (!visible || shown.Empty()) return;

  Texture* const texture = sprite->texture.get();
  const Material material{
      .texture = texture,
      .halvings = whole ? HalvingsFor(sprite, corners, pixelsPerUnit_) : 0,
      .blend = blend,
      .opaque = solid && blend == Blend::Normal && (!texture || texture->Opaque())};
  bool hides = false;
  if (material.opaque && IsUpright(corners) &&
      Encloses(shown, clips_.front(), kCoverSlack / pixelsPerUnit_)) {
    DropBatches();
    coversScreen_ = true;
    hides = true;
  } else if (solid && blend == Blend::Normal && material.halvings < kMostHalvings) {
    hides = Hide(CoreOf(sprite, corners).Intersection(shown));
  }

  Batch& batch = BatchFor(material, sprite, shown);
  batch.hides |= hides;
  const Rect uv = UvOf(sprite, material.halvings);
  if (clips_.size() == 1 || Encloses(Clip(), bounds)) return Append(batch, uv, corners, shown);

  // Cutting the quad itself, rather than asking the renderer to, lets batches run across clips.
  const auto [kept, count] = Clipped(corners, Clip());
  for (int i = 1; i + 1 < count; i += 2) {
    Append(batch, uv, {kept[0], kept[i], kept[i + 1], kept[std::min(i + 2, count - 1)]}, shown);
  }
}

void DrawList::Append(Batch& batch, const Rect& uv, const Quad& corners, const Rect& bounds) {
  for (const Corner& corner : corners) {
    batch.vertices.push_back({ToPixels(corner.position),
                              Pixel::From(corner.color),
                              {Lerp(uv.min.x, uv.max.x, corner.spritePoint.x),
                               Lerp(uv.max.y, uv.min.y, corner.spritePoint.y)}});
  }
  batch.quadBounds.push_back(bounds);
  Extend(batch.bounds, bounds.min);
  Extend(batch.bounds, bounds.max);
}

/// A quad may be drawn early, in a batch of its own material, if it overlaps nothing drawn since.
DrawList::Batch& DrawList::BatchFor(const Material& material, const Sprite& sprite,
                                    const Rect& bounds) {
  std::size_t quadsSearched = 0;
  for (std::size_t back = 1; back <= std::min(batchCount_, kBatchesSearched); ++back) {
    Batch& batch = batches_[batchCount_ - back];
    if (batch.material == material) return batch;
    if (!Overlap(batch.bounds, bounds)) continue;
    quadsSearched += batch.quadBounds.size();
    if (quadsSearched > kQuadsSearched ||
        std::any_of(batch.quadBounds.rbegin(), batch.quadBounds.rend(),
                    [&](const Rect& other) { return Overlap(other, bounds); })) {
      break;
    }
  }
  if (batchCount_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[batchCount_++];
  batch.material = material;
  batch.texture = sprite->texture;
  batch.bounds = bounds;
  batch.hides = false;
  return batch;
}

bool DrawList::Hide(Rect cover) {
  if (AreaOf(cover) < kSmallestCover) return false;

  // Only whole pixels are hidden, so that no cut runs through the centre of one.
  const Vec2 origin{clips_.front().min.x, clips_.front().max.y};
  const Vec2 from = (cover.min - origin) * pixelsPerUnit_;
  const Vec2 to = (cover.max - origin) * pixelsPerUnit_;
  cover = {origin + Vec2{std::ceil(from.x), std::ceil(from.y)} / pixelsPerUnit_,
           origin + Vec2{std::floor(to.x), std::floor(to.y)} / pixelsPerUnit_};

  const auto affected = [&cover](const Rect& quad) {
    return Overlap(quad, cover) &&
           (Encloses(cover, quad) || WorthCutting(quad, quad.Intersection(cover)));
  };
  for (Batch& batch : std::span(batches_.data(), batchCount_)) {
    if (!Overlap(batch.bounds, cover)) continue;
    const auto first = std::ranges::find_if(batch.quadBounds, affected);
    if (first != batch.quadBounds.end()) CutOut(batch, cover, first - batch.quadBounds.begin());
  }
  return true;
}

void DrawList::CutOut(Batch& batch, const Rect& cover, std::size_t first) {
  // The quads before the first that the cover affects stay where they are.
  spare_.vertices.assign(batch.vertices.begin() + 4 * first, batch.vertices.end());
  spare_.quadBounds.assign(batch.quadBounds.begin() + first, batch.quadBounds.end());
  batch.vertices.resize(4 * first);
  batch.quadBounds.resize(first);
  for (std::size_t i = 0; i < spare_.quadBounds.size(); ++i) {
    const Rect& all = spare_.quadBounds[i];
    const Vertex* const quad = &spare_.vertices[4 * i];
    if (Encloses(cover, all)) continue;
    const Rect hole = all.Intersection(cover);
    if (!WorthCutting(all, hole) || !IsPlain(quad)) {
      batch.vertices.insert(batch.vertices.end(), quad, quad + 4);
      batch.quadBounds.push_back(all);
      continue;
    }
    for (const Rect& piece :
         {Rect{all.min, {all.max.x, hole.min.y}}, Rect{{all.min.x, hole.max.y}, all.max},
          Rect{{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
          Rect{{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}}}) {
      if (piece.Empty()) continue;
      for (const Vec2 corner :
           {piece.min, Vec2{piece.max.x, piece.min.y}, piece.max, Vec2{piece.min.x, piece.max.y}}) {
        batch.vertices.push_back(VertexAt(quad, ToPixels(corner)));
      }
      batch.quadBounds.push_back(piece);
    }
  }
}

void DrawList::DropBatches() {
  for (Batch& batch : std::span(batches_.data(), batchCount_)) {
    batch.texture.reset();
    batch.vertices.clear();
    batch.quadBounds.clear();
  }
  batchCount_ = 0;
}

std::size_t DrawList::QuadCount() const {
  std::size_t count = 0;
  for (const Batch& batch : Batches()) count += batch.quadBounds.size();
  return count;
}

std::uint64_t DrawList::Fingerprint() const {
  constexpr std::uint64_t kPrime = 0x100000001B3;
  std::uint64_t print = batchCount_;
  const auto mix = [&print](std::uint64_t value) { print = (print ^ value) * kPrime + 1; };
  for (const Batch& batch : Batches()) {
    mix(batch.texture ? batch.texture->Id() : 0);
    mix(batch.texture ? batch.texture->Revision() : 0);
    mix(static_cast<std::uint64_t>(batch.material.blend));
    mix(std::hash<std::string_view>()({reinterpret_cast<const char*>(batch.vertices.data()),
                                       batch.vertices.size() * sizeof(Vertex)}));
  }
  return print;
}

}  // namespace engine
