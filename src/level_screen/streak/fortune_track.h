#pragma once

#include <vector>

#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/engine_names.h"

namespace pellora {

/// One step of the win streak: a numbered stop, under a chest when reaching it earns one.
class FortunePathPoint : public Component {
 public:
  /// The step, counted from 0.
  int index = 0;

  /// Draws the step `index`, not yet reached.
  void Setup();

  bool HasChest() const;

  /// Only reaching the point with `animation` gives a tween. That leaves the chest as it is.
  Tween SetProcessToThisPoint(bool isDone, bool animation);

 private:
  void Build() override;

  Handle<Image> streakPoint;
  Handle<Object> toolTip;
  Handle<Text> txtStep;
  Handle<Rig> skeleton;
  float animationTime = 0.4f;
  Curve scale{{0, 0}, {0.55f, 1.3f}, {1, 1}};
};

/// The stretch of the path that leads to a point.
class FortuneLine : public Component {
 public:
  void Reset() { fill->fillAmount = 0; }
  void ProgressNoAnimation() { fill->fillAmount = 1; }
  Tween Progress();

 private:
  void Build() override;

  Handle<Image> fill;
};

/// A stretch of the win streak, as every screen draws it: from a flame on the left, `total` points
/// spread over the object's width. The chests stand 140 above the object's centre line.
class FortuneTrack : public Component {
 public:
  explicit FortuneTrack(int points) : total(points) {}

  /// Points per cycle.
  const int total;

  std::vector<Handle<FortunePathPoint>> fortunePathPoints;

  /// Each leads to the point of the same position.
  std::vector<Handle<FortuneLine>> fortuneLines;

  /// Draws the cycle in which the next win after `streak` falls, reached as far as `streak` goes.
  void Show(int streak);

 private:
  void Build() override;
};

}  // namespace pellora
