/*
 * Builds the quest's bar on the home page, with the golden tile at its left end, the gift at its
 * right and the clock's tag below.
 */
#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/progress_bar.h"
#include "home/golden_quest/golden_tile_quest_ui.h"
#include "level_screen/count_down_clock.h"

namespace pellora {

void GoldenTileQuestUI::Build() {
  Object& root = object();

  Text& time = kit::Tag(root, "countDownClock", "", {.at = {8, -50}, .size = {146, 40}});
  time.object().Place(Stretched({26, 0, 8, 3}));
  Object& tag = *time.object().Parent();
  kit::Picture(tag, "icon", "icons/clock", {{6, -1}, {42, 42}, anchor::kLeft});
  countDownClock = tag.Add<CountDownClock>(time);

  kit::Picture(root, "plate", "golden_quest/plate");
  progressBar = kit::Bar(root, "progressBar", {.at = {0, 4}, .size = {324, 36}});

  Object& tile =
      kit::Picture(root, "btnGolden", "icons/golden_tile", {.at = {-214, 4}, .size = {84, 84}})
          .object();
  btnGolden = kit::MakeButton(tile);
  kit::Sparkle(tile.AddChild("sparkle"), {70, 70});

  // Holds the gift's picture and amount, so the reward dialog hides both by hiding this button.
  Object& gift = root.AddChild("btnGift", {.at = {214, 4}, .size = {84, 84}});
  giftIcon_ = kit::Picture(gift, "icon", "", {.at = {0, 3}});
  // `ShowStep` resets the picture to its sprite's native size, and this scale then fits it in: a
  // side of 150 shows as 84.
  giftIcon_->object().SetScale(0.56f);
  txtAmountGift =
      kit::Title(gift, "txtAmountGift",
                 {.at = {0, -33}, .size = {96, 40}, .fontSize = 28, .outline = palette::kInk});
  btnGift = kit::MakeButton(gift);
}

}  // namespace pellora
