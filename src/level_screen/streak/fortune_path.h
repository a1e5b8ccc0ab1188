#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "platform/engine_names.h"

namespace pellora {

class FortuneTrack;

/// The win streak on the level-complete dialog. Each time it is activated it fades in, moves on to
/// the step just won, and then raises one of its two events. It gives its object the size `kSize`.
class FortunePath : public Component {
 public:
  static constexpr Vec2 kSize{690, 250};

  /// The step has a chest: its skin, and the step counted from 0.
  Event<const std::string&, int> onFortunePathOpenChest;

  /// The step has none.
  Event<> onFortunePathCompleted;

 private:
  static constexpr int total = 6;

  void Build() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine Advance();

  Handle<FortuneTrack> track;
  Tween fade_;
  Sequence step_;
};

}  // namespace pellora
