/*
 * Builds the three warning pages on one shared stage, with a single hint line below them. The
 * pages overlap fully, so they rely on Open in the logic to keep just one active. Texts and the
 * track that change between showings are kept in handles.
 */
#include "foundation/kit/kit.h"
#include "level_screen/loss/loss_warnings.h"
#include "level_screen/streak/fortune_track.h"
#include "level_screen/streak/streak_clock.h"

namespace pellora {
namespace {

/// Fills a page with the picture of what is lost. Returns the text that says how many.
Text& Stake(Object& page, std::string_view sprite, const std::string& count) {
  kit::Halo(page, "halo", {}, 300);
  kit::Picture(page, "picture", sprite);
  return kit::Title(page, "count",
                    {.text = count,
                     .at = {120, -74},
                     .size = {170, 100},
                     .fontSize = 72,
                     .outline = palette::kWarn.lip});
}

}  // namespace

void LossWarnings::Build() {
  object().SetSize(kSize);
  Object& stage = kit::Picture(object(), "stage", "ui/inset", {{0, 50}, {kSize.x, 300}}).object();

  fortune = stage.AddChild("fortune", Stretched());
  track = fortune->AddChild("track", {{0, -10}, {410, 70}}).Add<FortuneTrack>(maxFortuneSteps);
  fortune->AddChild("StreakClock", {.at = {0, -102}}).Add<StreakClock>();

  golden = stage.AddChild("golden", Stretched());
  // Left empty here, as ShowGolden writes the count each time it opens the page.
  goldenCount = Stake(*golden, "loss/golden_tiles", "");

  heart = stage.AddChild("heart", Stretched());
  // A loss costs one life whatever the level, so the text is fixed and no handle is kept.
  Stake(*heart, "loss/heart_broken", "-1");

  hint = kit::Body(object(), "hint", {.at = {0, -154}, .size = {540, 56}, .fontSize = 36});
}

}  // namespace pellora
