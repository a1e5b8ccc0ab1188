/*
 * Keeps the amounts of a bar and shows them as a fill and a fraction, at once or animated.
 */
#include "foundation/widgets/progress_bar.h"

#include <fmt/core.h>

#include <algorithm>

#include "foundation/extensions/tween_extension.h"

namespace pellora {

float ProgressBar::Ratio() const {
  return static_cast<float>(currentAmount) / static_cast<float>(std::max(totalAmount, 1));
}

void ProgressBar::UpdateUINoAnimation() {
  progress->fillAmount = Ratio();
  txtProgress->SetText(fmt::format("{}/{}", currentAmount, totalAmount));
}

Sequence ProgressBar::UpdateProgress(int increaseValue) {
  const int before = currentAmount;
  // Added in 64 bits and clamped, so that the sum cannot overflow. Going from 3 to 7 of 10, the
  // fill heads for 0.7 while the text counts from 3.
  currentAmount = static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{before} + increaseValue, INT32_MIN, INT32_MAX));
  return Sequence(*this)
      .Append(tween::Fill(*progress, Ratio(), animationTime).SetEase(ease))
      .Join(TweenExtension::DoTextFraction(*txtProgress, before, currentAmount, totalAmount,
                                           animationTime));
}

}  // namespace pellora
