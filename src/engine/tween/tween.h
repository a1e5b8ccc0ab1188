#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace engine {

class Image;
struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A loop count without end.
inline constexpr int kForever = -1;

/// Refers to a change over time. The change runs whether or not the handle is kept, also on an
/// inactive object, and ends with its owner. An empty or outdated handle is harmless.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  /// Out-quad unless set; a sequence runs evenly unless set.
  Tween SetEase(Ease ease) const;
  Tween SetEase(Curve curve) const;

  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

  /// Ends the tween with `owner` as well: for callbacks that capture what may die before the
  /// target.
  Tween AlsoOwnedBy(const Tracked& owner) const;

  /// Each replaces the callback that was set before.
  Tween OnStart(Action action) const;
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;

  bool IsActive() const;

  /// Stops where it is, without completing.
  void Kill() const;

  /// Jumps to the end and completes.
  void Complete() const;

 private:
  friend class Sequence;

  template <class Change>
  Tween With(const Change& change) const;

  std::weak_ptr<TweenState> state_;
};

/// Plays tweens one after another or side by side. A tween is added in the frame in which it is
/// made, with its delay and loops already set.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Tracked& owner);

  /// Plays `tween` after everything added so far.
  Sequence Append(const Tween& tween) const;

  /// Plays `tween` together with what was appended last.
  Sequence Join(const Tween& tween) const;

  /// Plays `tween` that many seconds after the start.
  Sequence Insert(float seconds, const Tween& tween) const;

  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action action) const;
};

/// Each of these reads its start value when it begins to play, after any delay.
namespace tween {

/// Sets the tweened thing for an eased progress.
using Setter = std::function<void(float)>;

/// Any tween: `begin` runs when it begins to play, and gives the setter for all of its steps.
Tween Make(const Tracked& owner, float seconds, std::function<Setter()> begin);

/// Tweens a member of `owner`.
template <class T>
Tween Member(const Tracked& owner, T& member, std::type_identity_t<T> to, float seconds) {
  return Make(owner, seconds, [&member, to] {
    return [&member, to, from = member](float t) { member = Lerp(from, to, t); };
  });
}

Tween Number(const Tracked& owner, float from, float to, float seconds, Setter set);
Tween DelayedCall(const Tracked& owner, float seconds, Action action);

/// To a world position.
Tween Move(ObjectRef target, Vec2 to, float seconds);
Tween MoveX(ObjectRef target, float to, float seconds);
Tween MoveY(ObjectRef target, float to, float seconds);

Tween LocalMove(ObjectRef target, Vec2 to, float seconds);
Tween LocalMoveX(ObjectRef target, float to, float seconds);
Tween LocalMoveY(ObjectRef target, float to, float seconds);

Tween AnchorMove(ObjectRef target, Vec2 to, float seconds);
Tween AnchorMoveX(ObjectRef target, float to, float seconds);
Tween AnchorMoveY(ObjectRef target, float to, float seconds);

Tween Scale(ObjectRef target, float to, float seconds);
Tween Scale(ObjectRef target, Vec2 to, float seconds);

/// Adds `amount` to the scale bit by bit, so that several of these can run at once.
Tween BlendableScaleBy(ObjectRef target, float amount, float seconds);

/// To an angle in degrees, by the plain difference: 720 is two full turns.
Tween Rotate(ObjectRef target, float to, float seconds);

/// The opacity of the object with everything under it.
Tween Opacity(ObjectRef target, float to, float seconds);

/// The alpha, or the whole colour, of one graphic.
Tween Fade(Graphic& target, float to, float seconds);
Tween Tint(Graphic& target, Color to, float seconds);

Tween Fill(Image& target, float to, float seconds);

/// Kills the tweens of the object and of its components, but not those that are in a sequence.
void KillAll(ObjectRef target);

}  // namespace tween
}  // namespace engine
