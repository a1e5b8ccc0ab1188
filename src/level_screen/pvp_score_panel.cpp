/*
 * Keeps two scores whose values change at once while their texts count up behind them.
 */
#include "level_screen/pvp_score_panel.h"

#include "foundation/extensions/tween_extension.h"

namespace pellora {
namespace {

constexpr float kCountTime = 0.3f;

}  // namespace

void PvpScorePanel::Side::Set(Text& text, int score) {
  counting.Kill();
  value = score;
  text.SetText(std::to_string(score));
}

void PvpScorePanel::Side::Add(Text& text, int points) {
  counting.Kill();
  // Counts from the stored value, not the shown one: adding 3 to 5 and then 2 runs to 8, then from
  // 8 to 10.
  counting = TweenExtension::DOTextInt(text, value, value + points, kCountTime);
  value += points;
}

}  // namespace pellora
