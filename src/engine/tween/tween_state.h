#pragma once

#include "engine/tween/tween.h"

namespace engine {

/// A tween or a sequence behind its handles.
struct TweenState {
  struct Step {
    double start;
    std::shared_ptr<TweenState> tween;
  };

  /// Neither killed nor left without an owner.
  bool Alive() const;

  /// From its start, delay included, to the end of its last loop. An endless one counts one loop.
  double Length() const;

  /// Shows the tween as it is `time` seconds after its start, and runs the callbacks on the way.
  void Seek(double time);

  std::vector<Lifetime> owners;
  std::function<tween::Setter()> begin;
  std::vector<Step> steps;
  double lastAppendStart = 0;

  double duration = 0;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  std::function<float(float)> ease;
  Action onStart;
  Action onUpdate;
  Action onComplete;

  double clock = 0;
  bool inSequence = false;
  bool killed = false;
  bool completed = false;

 private:
  void Show(double progress);
  void ShowSteps(double time);
  void Rewind();

  tween::Setter set_;
  bool started_ = false;
  std::int64_t loop_ = 0;
  std::optional<double> played_;
  double stepTime_ = 0;
};

}  // namespace engine
