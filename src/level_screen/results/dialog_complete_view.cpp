/*
 * Builds the object tree that the presentation works on, with everything that appears later hidden
 * at first. The headline and both chests hang under summary_, so moving it shifts them together,
 * while the path, the buttons and the chest rewards belong to the dialog itself. The dimming list
 * made here is what Dim, Undim and OnDisable go through.
 */
#include "foundation/constants.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/progress_bar.h"
#include "level_screen/results/dialog_complete.h"
#include "level_screen/results/level_rewards.h"
#include "level_screen/results/slogan_text.h"
#include "level_screen/streak/fortune_path.h"

namespace pellora {

void DialogComplete::Build() {
  BuildBackdrop();

  summary_ = object().AddChild("summary");
  BuildHeadline(*summary_, {0, 530}, {0, 406});
  levelChest = BuildChest("levelChest", "Level Chest", ChestType::LevelChest, -175);
  journeyChest = BuildChest("journeyChest", "Journey Chest", ChestType::JourneyChest, 175);

  fortunePath = object().AddChild("fortunePath", {.at = {0, -100}}).Add<FortunePath>();

  btnNext = kit::Button(object(), "btnNext", {.label = "Next", .at = {0, -296}, .size = {320, 92}});
  BuildButtons({0, -432});

  // What shows while a chest is open.
  chestTitle_ = kit::Ribbon(object(), "chestTitle", "", {{0, -90}, {580, 120}, anchor::kTop});
  // The text's parent is kept as well, so that hiding the ribbon takes the title with it.
  ribbon_ = chestTitle_->object().Parent();
  chestRewards = object().AddChild("chestRewards", Stretched()).Add<RewardFanOut>();
  btnClaim =
      kit::Button(object(), "btnClaim", {.label = "Claim", .at = {0, -480}, .size = {300, 108}});

  // Cards and skeletons are separate entries, which lets OpenChest bring back a skeleton while its
  // card stays dimmed.
  dimming = {slogan->object(),     levelRewards->object(),
             levelChest.card,      levelChest.skeleton->object(),
             journeyChest.card,    journeyChest.skeleton->object(),
             fortunePath->object()};
  for (const auto& part : dimming) part->SetActive(false);
  btnNext->SetActive(false);
  btnClaim->SetActive(false);
  ribbon_->SetActive(false);
}

DialogComplete::Chest DialogComplete::BuildChest(const std::string& name, const std::string& title,
                                                 const char* skin, float x) {
  Chest chest{.startPos = {x, 258}, .title = title};
  chest.card = kit::Picture(*summary_, name, "results/chest_card", {.at = {x, 192}}).object();
  kit::Caption(*chest.card, "caption",
               {.text = title, .at = {0, -36}, .size = {270, 40}, .fontSize = 28});
  chest.bar = kit::Bar(*chest.card, "bar", {.at = {0, -76}, .size = {262, 36}}, Tone::Go);

  // A child of summary_, not of the card, so the chest can move and show without it. startPos is
  // relative to summary_ and stays right when that is lowered.
  chest.skeleton = summary_->AddChild(name + "Skeleton", {.at = chest.startPos, .size = {187, 170}})
                       .Add<Rig>("rigs/chest");
  chest.skeleton->SetSkin(skin);
  return chest;
}

}  // namespace pellora
