#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

class Component;
struct RoutineRun;

/// Waits that much game time, and at least until the next frame.
struct Seconds {
  explicit Seconds(float seconds) : count(seconds) {}
  float count;
};

struct NextFrame {};

/// Waits until everything else in this frame has run.
struct EndOfFrame {};

/// Waits until the condition holds, asking now and then once a frame.
struct Until {
  explicit Until(std::function<bool()> test) : condition(std::move(test)) {}
  std::function<bool()> condition;
};

/// A function that spans frames, run by `Component::StartRoutine`. It can `co_await` the waits
/// above, a tween, or another routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    std::suspend_always await_transform(Seconds wait);
    std::suspend_always await_transform(NextFrame) { return await_transform(Seconds(0)); }
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(const Until& wait);
    std::suspend_always await_transform(Routine&& inner);

    template <class Playing>
    requires requires(const Playing& playing) { playing.IsActive(); }
    std::suspend_always await_transform(const Playing& playing) {
      return await_transform(Until([playing] { return !playing.IsActive(); }));
    }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    RoutineRun* run = nullptr;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend struct RoutineRun;
  using Frame = std::coroutine_handle<promise_type>;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// Refers to a started routine. An empty or outdated one is harmless.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

  bool IsActive() const;
  void Stop() const;

 private:
  std::weak_ptr<RoutineRun> run_;
};

/// Keeps the started routines and resumes them when their waits are over.
class RoutineScheduler {
 public:
  RoutineHandle Start(Component& owner, Routine routine);
  void StopAll(const Component& owner);

  void Update();
  void EndFrame();

 private:
  std::vector<std::shared_ptr<RoutineRun>> runs_;
};

}  // namespace engine
