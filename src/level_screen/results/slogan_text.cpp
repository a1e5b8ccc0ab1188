/*
 * Plays the slogan on each showing and raises its completion event after a configured delay, which
 * the animation's length does not affect.
 */
#include "level_screen/results/slogan_text.h"

#include "state/config/remote_config_manager.h"

namespace pellora {

void SloganText::OnEnable() {
  skeleton->Play("Appear");
  skeleton->Queue("Idle", {.loop = true});
  StartRoutine(AwaitCompletion());
}

Routine SloganText::AwaitCompletion() {
  co_await Seconds(RemoteConfigManager::Instance().AnimationTimeModel.sloganDoneDelayTime);
  OnSloganCompleted.Raise();
}

}  // namespace pellora
