/*
 * Runs coroutines across frames. Each started routine is a stack of calls, and resuming it runs
 * the innermost until an await_transform overload notes a wait on the run or pushes another
 * routine. Update then wakes runs whose time or condition has come, while EndFrame wakes those
 * waiting for the frame's end and drops ended ones. A run also ends for good once its owner is
 * gone or has been deactivated, even if it is active again later.
 */
#include "engine/scene/routine.h"

#include "engine/scene/component.h"
#include "engine/scene/stage.h"

namespace engine {

struct RoutineRun {
  enum class Wait { None, Time, Condition, EndOfFrame };

  RoutineRun(Component& component, Routine routine)
      : owner(component), deactivations(component.object().Deactivations()) {
    Enter(std::move(routine));
  }

  // Inner routines go first, as they may refer to locals of those awaiting them.
  ~RoutineRun() {
    while (!calls.empty()) calls.pop_back();
  }

  void Enter(Routine routine) {
    routine.frame_.promise().run = this;
    calls.push_back(std::move(routine));
  }

  bool Alive() const {
    return !stopped && !calls.empty() && owner && owner->object().Deactivations() == deactivations;
  }

  bool Due() const {
    // Sums of frame times fall a hair short of the round figures that waits are given in.
    constexpr double kSlack = 1e-5;
    if (wait == Wait::Condition) return condition();
    // The frame check makes even Seconds(0) wait for the next frame. A wait of 0.5 begun at 2.0 is
    // over at 2.499995, thanks to the slack.
    return wait == Wait::Time && Stage::Current().FrameCount() > waitFrame &&
           GameTime() + kSlack >= wakeTime;
  }

  void Resume() {
    wait = Wait::None;
    while (wait == Wait::None && Alive()) {
      // The handle is copied because awaiting another routine pushes onto calls, so back() may
      // differ afterwards.
      const Routine::Frame frame = calls.back().frame_;
      frame.resume();
      if (frame.done()) calls.pop_back();
    }
  }

  Handle<Component> owner;
  unsigned deactivations;
  std::vector<Routine> calls;  ///< The routine that was started, then those it is waiting for.
  bool stopped = false;

  Wait wait = Wait::None;
  double wakeTime = 0;
  std::int64_t waitFrame = 0;
  std::function<bool()> condition;
};

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
  run->wait = RoutineRun::Wait::Time;
  run->wakeTime = GameTime() + wait.count;
  run->waitFrame = Stage::Current().FrameCount();
  return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
  run->wait = RoutineRun::Wait::EndOfFrame;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(const Until& wait) {
  if (!wait.condition()) {
    run->wait = RoutineRun::Wait::Condition;
    run->condition = wait.condition;
  }
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
  run->Enter(std::move(inner));
  return {};
}

bool RoutineHandle::IsActive() const {
  const auto run = run_.lock();
  return run && run->Alive();
}

void RoutineHandle::Stop() const {
  // Only marked, since a routine may stop itself and its frame must not be destroyed while
  // running.
  if (const auto run = run_.lock()) run->stopped = true;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!owner.object().ActiveInTree()) return {};
  const auto run = runs_.emplace_back(std::make_shared<RoutineRun>(owner, std::move(routine)));
  run->Resume();
  return RoutineHandle(run);
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (const auto& run : runs_) {
    if (run->owner == &owner) run->stopped = true;
  }
}

void RoutineScheduler::Update() {
  // A copy, since resumed routines may start others and so grow runs_.
  for (const auto& run : std::vector(runs_)) {
    if (run->Alive() && run->Due()) run->Resume();
  }
}

void RoutineScheduler::EndFrame() {
  for (const auto& run : std::vector(runs_)) {
    if (run->Alive() && run->wait == RoutineRun::Wait::EndOfFrame) run->Resume();
  }
  std::erase_if(runs_, [](const auto& run) { return !run->Alive(); });
}

}  // namespace engine
