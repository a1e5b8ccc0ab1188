/*
 * Builds each effect from particle emitters: one on the given object, which is the one returned,
 * and for the richer effects further ones on child objects, added by `Layer`. The settings come
 * from a few recipes, such as `Flash`, `Scatter` and `Wake`, which a builder takes as they are or
 * adjusts before handing them to `Emitter`. Sizes and distances are passed to the recipes, so one
 * recipe serves small and large effects alike.
 */
#include "foundation/kit/effects.h"

#include "engine/fx/trail_renderer.h"

namespace pellora::kit {
namespace {

constexpr Color kGold = Color::Hex(0xFFD34D);
constexpr Color kAmber = Color::Hex(0xFFAA24);
constexpr Color kWarmLight = Color::Hex(0xFFF2B0);
constexpr Color kFireflyLight = Color::Hex(0xF0FF8A);

// Shared by the sparks and the tile of `GoldFlight`, so the shedding of sparks ends when the tile
// has faded.
constexpr float kGoldFlightTime = 0.8f;

std::vector<Color> PartyColors() {
  return {kGold, Color::Hex(0xFF6B7A), Color::Hex(0x5CC8FF), Color::Hex(0x8BE04E),
          Color::Hex(0xC993FF)};
}

// Each point pairs a share of the particle's life with a factor: here 0.85 is left after 35% of
// the life.
Curve FadeOut() { return {{0, 1}, {0.35f, 0.85f}, {1, 0}}; }
Curve FadeLate() { return {{0, 1}, {0.8f, 1}, {1, 0}}; }
Curve PopAndShrink() { return {{0, 0.5f}, {0.2f, 1}, {0.55f, 0.85f}, {1, 0}}; }
Curve ComeAndGo() { return {{0, 0}, {0.4f, 1}, {1, 0}}; }

ParticleSystem& Emitter(Object& object, ParticleSettings settings) {
  return object.Add<ParticleSystem>(std::move(settings));
}

// The new emitter sits on a child of its own, in the order of the calls, so the first `Layer` on
// an object without children makes its first child.
void Layer(Object& effect, std::string name, ParticleSettings settings) {
  Emitter(effect.AddChild(std::move(name)), std::move(settings));
}

ParticleSettings Flash(float size, Color color) {
  return {.sprite = "fx/glow",
          .additive = true,
          .bursts = {{1}},
          .lifetime = {0.3f},
          .size = {size},
          .colors = {color},
          .sizeOverLife = {{0, 0.5f}, {0.3f, 1}, {1, 1.1f}},
          .alphaOverLife = FadeOut()};
}

// Opens quickly and then slows: a ring of size 170 has grown to about 133 (0.78 * 170) after 35%
// of its life, roughly 0.13 seconds.
ParticleSettings Ring(float size, Color color) {
  return {.sprite = "fx/ring",
          .bursts = {{1}},
          .lifetime = {0.36f},
          .size = {size},
          .colors = {color},
          .sizeOverLife = {{0, 0.25f}, {0.35f, 0.78f}, {1, 1}},
          .alphaOverLife = FadeOut()};
}

/// Pieces that shoot out about `reach` far in all directions and shrink away.
ParticleSettings Scatter(std::string sprite, int count, float size, float reach,
                         std::vector<Color> colors) {
  // Under a drag in proportion to speed, a piece travels about speed / drag before it stops.
  // Multiplying the speed by the drag cancels this out: a `reach` of 100 gives speeds of 300 to
  // 550 and distances of about 60 to 110. Changing the drag therefore leaves the reach much the
  // same, though gravity still pulls the pieces down.
  constexpr float kDrag = 5;
  return {.sprite = std::move(sprite),
          .bursts = {{count}},
          .radius = 12,
          .lifetime = {0.45f, 0.7f},
          .speed = {reach * kDrag * 0.6f, reach * kDrag * 1.1f},
          .gravity = 260,
          .drag = kDrag,
          .size = {size * 0.6f, size},
          .angle = {0, 360},
          .spin = {-260, 260},
          .colors = std::move(colors),
          .sizeOverLife = PopAndShrink()};
}

/// Specks that a moving object leaves behind for `duration`.
ParticleSettings Wake(std::string sprite, float size, std::vector<Color> colors, float duration) {
  // World space leaves the specks where they were shed; otherwise they would travel along with the
  // object. At 50 a second, a wake of 0.8 seconds sheds about 40.
  return {.sprite = std::move(sprite),
          .rate = 50,
          .duration = duration,
          .worldSpace = true,
          .area = {30, 30},
          .lifetime = {0.25f, 0.4f},
          .speed = {20, 80},
          .gravity = 200,
          .size = {size * 0.5f, size},
          .spin = {-180, 180},
          .colors = std::move(colors),
          .sizeOverLife = PopAndShrink()};
}

// Sets only the look of the pieces. It names no burst and no rate, so the caller has to say how
// many come, when and how fast.
ParticleSettings Paper() {
  return {.sprite = "fx/confetti",
          .size = {16, 26},
          .angle = {0, 360},
          .spin = {-240, 240},
          .flutter = {300, 800},
          .colors = PartyColors(),
          .alphaOverLife = FadeLate()};
}

/// Lights that come and go for ever, one at a time to each `roomEach` square units of `area`.
ParticleSettings Ambient(std::string sprite, Vec2 area, float roomEach, float lifetime) {
  // The number alive at once is the rate times the mean lifetime, so dividing by `lifetime` fixes
  // that number. An area of 600 by 400 with 30000 for each light gives 2 + 8 = 10 lights; with a
  // lifetime of 0.9 that takes about 11 new ones a second. The extra 2 keep a small area from
  // looking empty. Neither `roomEach` nor `lifetime` may be zero.
  return {.sprite = std::move(sprite),
          .rate = (2 + area.x * area.y / roomEach) / lifetime,
          .duration = 1,
          .loop = true,
          .area = area,
          .lifetime = {lifetime * 0.7f, lifetime * 1.3f}};
}

}  // namespace

ParticleSystem& TripleBurst(Object& object) {
  // Bursts come three abreast and in quick runs, and added light would pile up to white.
  ParticleSettings glow = Flash(170, kAmber.WithAlpha(0.7f));
  glow.additive = false;
  ParticleSystem& effect = Emitter(object, std::move(glow));
  Layer(object, "ring", Ring(170, kGold));
  // The reach falls from 135 for dots to 115 for stars and 75 for sparks, so the layers spread
  // apart instead of covering one another.
  Layer(object, "dots", Scatter("fx/dot", 9, 16, 135, PartyColors()));
  Layer(object, "stars", Scatter("fx/star", 6, 40, 115, {kGold, kGold, kAmber}));
  Layer(object, "sparks", Scatter("fx/spark", 2, 46, 75, {kWarmLight}));
  return effect;
}

ParticleSystem& GoldPart(Object& object) {
  ParticleSystem& effect = Emitter(object, Flash(90, kGold));
  // Shards fall rather than scatter, so they have settings of their own: gravity is 1100 against
  // 260 in `Scatter`, which alone pulls a shard about 137 units down in half a second.
  Layer(object, "shards",
        {.sprite = "fx/shard",
         .bursts = {{7}},
         .area = {18, 18},
         .spread = 170,
         .lifetime = {0.45f, 0.7f},
         .speed = {110, 260},
         .gravity = 1100,
         .size = {13, 22},
         .angle = {0, 360},
         .spin = {-400, 400},
         .colors = {kGold, kAmber},
         .sizeOverLife = PopAndShrink()});
  Layer(object, "sparks", Scatter("fx/spark", 2, 34, 28, {kWarmLight}));
  return effect;
}

ParticleSystem& GoldFlight(Object& object) {
  object.Add<TrailRenderer>(TrailSettings{.time = 0.3f, .width = 64}).color = kGold;
  ParticleSystem& effect =
      Emitter(object, Wake("fx/spark", 40, {kWarmLight, kGold, kWhite}, kGoldFlightTime));
  // This has to stay the first layer, because callers rely on the tile being the first child. It
  // is a single particle that lives for the whole flight and fades in the last tenth, from 0.72
  // seconds on.
  Layer(object, "tile",
        {.sprite = "icons/golden_tile",
         .bursts = {{1}},
         .lifetime = {kGoldFlightTime},
         .size = {76},
         .alphaOverLife = {{0, 1}, {0.9f, 1}, {1, 0}}});
  return effect;
}

ParticleSystem& GoldArrival(Object& object) {
  ParticleSystem& effect = Emitter(object, Flash(190, kGold));
  Layer(object, "ring", Ring(150, kGold));
  Layer(object, "stars", Scatter("fx/star", 8, 30, 90, {kGold, kAmber}));
  Layer(object, "sparks", Scatter("fx/spark", 4, 46, 55, {kWarmLight}));
  return effect;
}

ParticleSystem& Confetti(Object& object, float direction) {
  ParticleSettings paper = Paper();
  // One shot is 30 pieces and 16 more after 0.12 seconds, repeated every 1.6 seconds. Pieces live
  // for at least 1.8 seconds, so those of one shot are still in the air when the next is fired.
  paper.bursts = {{30}, {16, 0.12f}};
  paper.duration = 1.6f;
  paper.loop = true;
  paper.direction = direction;
  paper.spread = 50;
  paper.lifetime = {1.8f, 2.6f};
  paper.speed = {600, 1900};
  paper.gravity = 620;
  paper.drag = 2.4f;
  return Emitter(object, std::move(paper));
}

ParticleSystem& ConfettiRain(Object& object) {
  ParticleSettings paper = Paper();
  // 80 a second for 1.5 seconds makes about 120 pieces. The last of them can live 3 seconds, so
  // the shower is over after 4.5 at most.
  paper.rate = 80;
  paper.duration = 1.5f;
  paper.area = {960, 0};
  paper.direction = -90;
  paper.spread = 80;
  paper.lifetime = {2.2f, 3};
  paper.speed = {100, 600};
  paper.gravity = 520;
  paper.drag = 1.1f;
  return Emitter(object, std::move(paper));
}

ParticleSystem& Sparkle(Object& object, Vec2 area) {
  ParticleSettings lights = Ambient("fx/spark", area, 30000, 0.9f);
  lights.size = {24, 52};
  lights.spin = {-70, 70};
  lights.colors = {kWhite, kWarmLight};
  lights.sizeOverLife = ComeAndGo();
  return Emitter(object, std::move(lights));
}

ParticleSystem& Fireflies(Object& object, Vec2 area) {
  ParticleSettings lights = Ambient("fx/glow", area, 36000, 3.2f);
  lights.additive = true;
  lights.speed = {10, 34};
  // Negative gravity lets the lights drift slowly upwards.
  lights.gravity = -6;
  lights.size = {22, 44};
  lights.colors = {kFireflyLight, kWarmLight};
  // The dip to 0.4 halfway makes each light glow up twice in its life.
  lights.alphaOverLife = {{0, 0}, {0.25f, 1}, {0.5f, 0.4f}, {0.75f, 1}, {1, 0}};
  return Emitter(object, std::move(lights));
}

ParticleSystem& PaintBlob(Object& object, Color paint) {
  object.Add<TrailRenderer>(TrailSettings{.time = 0.3f, .width = 60}).color = paint;
  ParticleSettings drips = Wake("fx/dot", 22, {paint, Lerp(paint, kWhite, 0.4f)}, 1);
  // `Wake` ends after its duration; looping keeps the paint dripping until the caller destroys the
  // object.
  drips.loop = true;
  ParticleSystem& effect = Emitter(object, std::move(drips));
  // Overlapping drops that swell and shrink in turn make one wobbling blob.
  Layer(object, "blob",
        {.sprite = "fx/dot",
         .bursts = {{1}},
         .rate = 20,
         .duration = 1,
         .loop = true,
         .area = {12, 12},
         .lifetime = {0.25f},
         .size = {48, 60},
         .colors = {paint},
         .sizeOverLife = {{0, 0.7f}, {0.5f, 1}, {1, 0.7f}}});
  return effect;
}

ParticleSystem& PaintSplash(Object& object, Color paint) {
  ParticleSystem& effect = Emitter(object, Flash(260, paint));
  Layer(object, "ring", Ring(240, paint));
  Layer(object, "drops", Scatter("fx/dot", 18, 38, 160, {paint, Lerp(paint, kWhite, 0.4f)}));
  Layer(object, "sparks", Scatter("fx/spark", 5, 54, 100, {kWhite}));
  return effect;
}

}  // namespace pellora::kit
