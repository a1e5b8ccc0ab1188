#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/engine_names.h"

namespace pellora {

/// A filling bar with its "current/total" text. `kit::Bar` builds one.
class ProgressBar : public Component {
 public:
  Handle<Image> progress;
  float animationTime = 0.5f;
  int totalAmount = 1;
  int currentAmount = 0;
  Handle<Text> txtProgress;
  Ease ease = Ease::OutQuad;

  /// Neither of these draws.
  void SetTotalAmount(int amount) { totalAmount = amount; }
  void SetCurrentAmount(int amount) { currentAmount = amount; }

  void UpdateUINoAnimation();

  /// Raises `currentAmount` at once, and has the fill and the text follow.
  Sequence UpdateProgress(int increaseValue);

 protected:
  void Start() override { UpdateUINoAnimation(); }

 private:
  float Ratio() const;
};

}  // namespace pellora
