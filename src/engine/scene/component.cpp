/*
 * Takes a component through its hooks and passes time and routines on to the current `Stage`.
 * `Wake` must come before `SyncEnabled`, which does not enable a component that is not awake.
 */
#include "engine/scene/component.h"

#include "engine/scene/stage.h"

namespace engine {

float DeltaTime() { return Stage::Current().DeltaTime(); }

double GameTime() { return Stage::Current().GameTime(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  SyncEnabled();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return Stage::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { Stage::Current().Routines().StopAll(*this); }

void Component::Wake() {
  if (awake_ || !object_->ActiveInTree()) return;
  awake_ = true;
  Awake();
}

void Component::SyncEnabled() {
  const bool live = awake_ && IsActiveAndEnabled();
  if (live == live_) return;
  // Stored before the hooks run, so a hook that switches the component again compares with the new
  // state.
  live_ = live;
  if (!live) return OnDisable();
  if (!started_) Stage::Current().unstarted_.emplace_back(this);
  OnEnable();
}

}  // namespace engine
