#include "engine/tween/tween_state.h"

#include <algorithm>
#include <ranges>

#include "engine/tween/tween_player.h"

namespace engine {
namespace {

/// Sums of frame times fall a hair short of the round figures that durations are given in.
constexpr double kSlack = 1e-5;

/// By value, since a callback may replace itself.
void Call(Action action) {
  if (action) action();
}

}  // namespace

bool TweenState::Alive() const { return !killed && std::ranges::all_of(owners, &Lifetime::Alive); }

double TweenState::Length() const { return delay + duration * std::max(loops, 1); }

void TweenState::Seek(double time) {
  if (!Alive() || (!played_ && time + kSlack < delay)) return;
  if (!std::exchange(started_, true)) {
    Call(onStart);
    if (!Alive()) return;
    if (begin) set_ = begin();
  }

  const bool ends = loops != kForever && time + kSlack >= Length();
  const double played = ends ? Length() - delay : std::max(time - delay, 0.0);
  if (std::exchange(played_, played) == played) return;

  const std::int64_t loop = ends           ? std::max(loops, 1) - 1
                            : duration > 0 ? static_cast<std::int64_t>(played / duration)
                                           : 0;
  if (loop > loop_) {
    Show(1);
    if (loopType == LoopType::Restart) {
      for (const Step& step : steps) step.tween->Rewind();
      stepTime_ = 0;
    }
  }
  loop_ = loop;
  Show(ends || duration <= 0 ? 1 : played / duration - static_cast<double>(loop));
  if (Alive()) Call(onUpdate);
  if (ends && Alive() && !std::exchange(completed, true)) Call(onComplete);
}

void TweenState::Show(double progress) {
  if (!Alive()) return;
  if (loopType == LoopType::Yoyo && loop_ % 2 == 1) progress = 1 - progress;
  if (ease) progress = ease(static_cast<float>(progress));
  if (set_) set_(static_cast<float>(progress));
  ShowSteps(progress * duration);
}

void TweenState::ShowSteps(double time) {
  const auto show = [&](const Step& step) {
    if (Alive()) step.tween->Seek(time - step.start);
  };
  // Where two steps set the same thing, the one nearer to `time` must have the last word.
  if (time >= std::exchange(stepTime_, time)) {
    for (std::size_t i = 0; i < steps.size(); ++i) show(Step(steps[i]));
  } else {
    std::ranges::for_each(std::vector(steps.rbegin(), steps.rend()), show);
  }
}

void TweenState::Rewind() {
  completed = false;
  loop_ = 0;
  played_.reset();
  stepTime_ = 0;
  for (const Step& step : steps) step.tween->Rewind();
}

void TweenPlayer::KillAllOf(const Tracked& owner) {
  for (const auto& tween : tweens_) {
    if (tween->owners.front() == owner.GetLifetime()) tween->killed = true;
  }
}

void TweenPlayer::Update(float seconds) {
  // Tweens that a callback starts join at the end, and make their first step in the next frame.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    const auto tween = tweens_[i];
    if (!tween->inSequence && !tween->completed) tween->Seek(tween->clock += seconds);
  }
  std::erase_if(tweens_, [](const auto& tween) {
    return tween->inSequence || tween->completed || !tween->Alive();
  });
}

}  // namespace engine
