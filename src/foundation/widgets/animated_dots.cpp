/*
 * Animates trailing dots in an endless coroutine.
 */
#include "foundation/widgets/animated_dots.h"

namespace pellora {

Routine AnimateDots(Handle<Text> text, std::string words, float seconds) {
  constexpr int kMostDots = 3;
  // The remainder by 4 makes the count run 0, 1, 2, 3, 0.
  for (int dots = 0;; dots = (dots + 1) % (kMostDots + 1)) {
    text->SetText(words + std::string(dots, '.'));
    co_await Seconds(seconds);
  }
}

}  // namespace pellora
