/*
 * Builds the card and the bar, and adds one mark per rewarded step, whose number and chest skin
 * follow from how many are there already.
 */
#include <iterator>

#include "foundation/kit/kit.h"
#include "foundation/widgets/progress_bar.h"
#include "home/daily/daily_steps.h"

namespace pellora {
namespace {

/// From the plainest to the finest.
constexpr const char* kChestSkins[] = {"Chest5", "Chest4", "Chest2", "Chest3"};

}  // namespace

void DailySteps::Build() {
  kit::Picture(object(), "card", "ui/card", Stretched());
  progressBar = kit::Bar(object(), "progressBar", {{-14, -14}, {586, 36}}, Tone::Go);
}

void DailySteps::AddMark(float share) {
  const std::size_t index = Gifts.size();
  // Using one point for both anchors pins the mark to that share of the bar's width.
  const Vec2 alongBar{share, 0.5f};
  Object& mark = progressBar->object().AddChild("step" + std::to_string(index + 1),
                                                {.anchor = {alongBar, alongBar}});
  Rig& chest = mark.AddChild("chest", {{0, 44}, {70, 64}}).Add<Rig>("rigs/chest");
  // The skins repeat, so a fifth chest looks like the first.
  chest.SetSkin(kChestSkins[index % std::size(kChestSkins)]);
  Gifts.emplace_back(chest);
  TextWins.emplace_back(
      kit::Caption(mark, "wins", {.at = {0, -33}, .size = {76, 28}, .fontSize = 21}));
}

}  // namespace pellora
