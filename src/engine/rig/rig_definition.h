#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ordered_map.h"
#include "engine/tween/ease.h"

namespace engine {

/// A bone, or a slot: a bone that shows a sprite. This is its setup pose, in its parent's space.
struct RigPart {
  static constexpr int kNoParent = -1;

  std::string name;
  int parent = kNoParent;  ///< Always an earlier part.
  Vec2 at;
  float angle = 0;
  Vec2 scale{1, 1};
  float alpha = 1;
  float spin = 0;  ///< Degrees a second, whatever is playing.

  std::string sprite;
  Vec2 size;  ///< Zero for the sprite's own.
  Vec2 pivot{0.5f, 0.5f};
  Color color;
  bool additive = false;
};

/// What animations make of one part. Moves and turns add to the setup pose, scales multiply it and
/// alpha replaces it.
struct RigPartPose {
  float x = 0;
  float y = 0;
  float angle = 0;
  float scale = 1;
  float scaleX = 1;
  float scaleY = 1;
  float squash = 1;  ///< Wider and lower by the same factor.
  float alpha = 1;
};

struct RigKey {
  float time = 0;
  float value = 0;
  Ease ease = Ease::InOutSine;  ///< Shapes the way to this key.
  bool step = false;            ///< The value before holds until this key, and then jumps.
};

/// The keys of one value of one part: at least one, in order of time.
struct RigCurve {
  int part = 0;
  float RigPartPose::*channel = nullptr;
  std::vector<RigKey> keys;

  float ValueAt(float time) const;
};

struct RigAnimation {
  float duration = 0;
  std::vector<RigCurve> curves;  ///< Of two for the same value, the later counts.
};

/// The contents of a rig file, whose format docs/rigs.md describes.
struct RigDefinition {
  /// The sprite path of each part; empty for those that show nothing.
  using Skin = std::vector<std::string>;

  Vec2 size;
  bool coversScreen = false;
  std::string autoplay;
  std::vector<RigPart> parts;           ///< Back to front.
  OrderedMap<std::string, Skin> skins;  ///< The first is the default. There is always one.
  OrderedMap<std::string, RigAnimation> animations;

  /// Throws `JsonError`.
  static RigDefinition Parse(std::string_view text);

  std::vector<RigPartPose> SetupPose() const;
};

/// The rig at a resource path such as "rigs/chest", which is read only once. One that is missing or
/// broken is logged, and null.
std::shared_ptr<const RigDefinition> LoadRig(std::string_view path);

}  // namespace engine
