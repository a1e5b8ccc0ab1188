/*
 * Builds what the recording scenes have in common around each scene's own content: the pools
 * before it, and the toast screen after it, so that toasts lie in front.
 */
#include "ad_scenes/recording_scene.h"

#include "engine/tween/tween.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/widgets/toast.h"

namespace pellora {

void RecordingScene::Build() {
  object().AddChild("PoolManager").Add<PoolManager>();
  BuildContent();
  AddScreen<PoolToast>("PoolToast");
}

void RecordingScene::AfterStill(Action start) {
  tween::DelayedCall(*this, kStillSeconds, std::move(start));
}

}  // namespace pellora
