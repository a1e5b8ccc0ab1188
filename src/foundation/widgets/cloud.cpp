/*
 * Covers the screen with an animation, runs the load action, and clears the screen after a delay.
 * `Show` starts "In"; the rig's completion events drive the rest.
 */
#include "foundation/widgets/cloud.h"

#include "foundation/dialog/touch_helpers.h"

namespace pellora {

void Cloud::Build() {
  cloud = object().AddChild("cloud", Stretched()).Add<Rig>("rigs/cloud");
  cloud->takesTouches = true;
  cloud->object().Add<TouchNothing>();
}

void Cloud::Awake() {
  cloud->SetActive(false);
  Instance = this;
  cloud->Completed.Subscribe(*this,
                             [this](const std::string& name) { OnAnimationCompleted(name); });
}

void Cloud::Show(const Tracked& owner, Action load, Action complete) {
  owner_ = owner.GetLifetime();
  loadAction = std::move(load);
  completeAction = std::move(complete);
  // An opening still pending from the previous transition would otherwise uncover this one early.
  opening_.Kill();
  cloud->SetActive(true);
  cloud->Play("In");
  cloud->Queue("InIdle", {.loop = true});
}

void Cloud::OnAnimationCompleted(const std::string& animation) {
  if (animation == "In") {
    // Planned first, so that a load action that shows the cloud again calls this opening off.
    const Tween opening = opening_ =
        tween::DelayedCall(*this, delay, [this] { cloud->Play("Out"); });
    Run(loadAction);
    // The local copy still means this opening, even if the load action has replaced `opening_`.
    if (delay <= 0) opening.Complete();
  } else if (animation == "Out") {
    // Hidden before the action runs, so that a `Show` from within it stays visible.
    cloud->SetActive(false);
    Run(completeAction);
  }
}

void Cloud::Run(Action& action) {
  // Emptied before the call, so that an action can set a new one through `Show`.
  const Action taken = std::exchange(action, {});
  if (taken && owner_.Alive()) taken();
}

}  // namespace pellora
