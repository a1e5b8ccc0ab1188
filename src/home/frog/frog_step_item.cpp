/*
 * Changes how a step's marker, leaf and gift look, passing over the parts a step lacks, except
 * that `OpenGift` needs a step with a gift.
 */
#include "home/frog/frog_step_item.h"

namespace pellora {

void FrogStepItem::ShowNavigator(bool shown) {
  if (navigator) navigator->SetEnabled(shown);
}

void FrogStepItem::RockLeaf(std::string_view animation) {
  if (!leaf) return;
  leaf->Play(animation);
  leaf->Queue("Idle", {.loop = true});
}

void FrogStepItem::SetCollected(bool collected) {
  if (isStartLand) return;
  isCollected = collected;
  gift->Play(collected ? "OpenIdle" : "Idle", {.loop = true});
}

void FrogStepItem::OpenGift() {
  isCollected = true;
  gift->Play("Open");
  gift->Queue("OpenIdle", {.loop = true});
}

}  // namespace pellora
