/*
 * Builds tweens and sequences and lets handles change them. Play creates each state and gives it
 * to the stage's player, which holds it while handles only refer to it weakly. Setters edit the
 * state through With, and the start value is read later, when the state first plays. A sequence
 * takes tweens over from the player by marking them and storing them as steps, so it alone drives
 * them from then on.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/scene/stage.h"
#include "engine/tween/tween_state.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// The owner given here stays first in `owners`; TweenPlayer::KillAllOf compares that one alone. A
// negative duration becomes zero.
std::shared_ptr<TweenState> Play(Lifetime owner, float seconds) {
  auto state = std::make_shared<TweenState>();
  state->owners.push_back(std::move(owner));
  state->duration = std::max(seconds, 0.0f);
  Stage::Current().Tweens().Add(state);
  return state;
}

/// One of an object's kinds of position.
struct Position {
  Vec2 (Object::*get)() const;
  void (Object::*set)(Vec2);
};

constexpr Position kWorld{&Object::WorldPosition, &Object::SetWorldPosition};
constexpr Position kLocal{&Object::LocalPosition, &Object::SetLocalPosition};

/// Moves along the axes that are given, and leaves the other to whoever else moves the object.
Tween MoveAxes(Object& object, Position position, std::optional<float> x, std::optional<float> y,
               float seconds) {
  // Capturing the object by reference relies on it being the owner: a state whose owner is gone
  // stops before it calls the setter.
  return tween::Make(object, seconds, [&object, position, x, y] {
    return [&object, position, x, y, from = (object.*position.get)()](float t) {
      // With one axis missing, the position is read afresh at each step, so MoveX and MoveY can
      // run together without undoing each other.
      const Vec2 now = x && y ? from : (object.*position.get)();
      (object.*position.set)({x ? Lerp(from.x, *x, t) : now.x, y ? Lerp(from.y, *y, t) : now.y});
    };
  });
}

}  // namespace

template <class Change>
Tween Tween::With(const Change& change) const {
  // Locking keeps the state alive during the change. An empty or expired handle skips it, and the
  // call chain carries on.
  if (const auto state = state_.lock()) change(*state);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return With(
      [&](TweenState& state) { state.ease = [ease](float t) { return Evaluate(ease, t); }; });
}

Tween Tween::SetEase(Curve curve) const {
  return With([&](TweenState& state) {
    state.ease = [curve = std::move(curve)](float t) { return curve.Evaluate(t); };
  });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](TweenState& state) { state.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return With([&](TweenState& state) {
    // The count is stored as given; TweenState::Length treats anything below 1 as one loop, so 0
    // still plays once.
    state.loops = count;
    state.loopType = type;
  });
}

Tween Tween::AlsoOwnedBy(const Tracked& owner) const {
  // Added behind the first owner, so KillAll on this further owner does not reach the tween,
  // though the end of its lifetime does.
  return With([&](TweenState& state) { state.owners.push_back(owner.GetLifetime()); });
}

Tween Tween::OnStart(Action action) const {
  return With([&](TweenState& state) { state.onStart = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
  return With([&](TweenState& state) { state.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
  return With([&](TweenState& state) { state.onComplete = std::move(action); });
}

bool Tween::IsActive() const {
  const auto state = state_.lock();
  return state && state->Alive() && !state->completed;
}

void Tween::Kill() const {
  // Only raises the flag. The state does nothing from here on, and the player drops it in its next
  // Update.
  With([](TweenState& state) { state.killed = true; });
}

void Tween::Complete() const {
  With([](TweenState& state) {
    // An endless tween never counts as ended in Seek, so it is cut to one loop first.
    if (state.loops == kForever) state.loops = 1;
    state.Seek(state.Length());
    // Must follow Seek, which returns at once for a killed state and would then skip the final
    // value and the callbacks.
    state.killed = true;
  });
}

// Starts with no length; Insert and AppendInterval extend it.
Sequence::Sequence(const Tracked& owner) : Tween(Play(owner.GetLifetime(), 0)) {}

// The empty interval moves the append mark to the current end, and Join inserts there. After
// appending 2 s and joining 1 s, the next Append starts at 2.
Sequence Sequence::Append(const Tween& tween) const { return AppendInterval(0).Join(tween); }

Sequence Sequence::Join(const Tween& tween) const {
  const auto state = state_.lock();
  return state ? Insert(static_cast<float>(state->lastAppendStart), tween) : *this;
}

Sequence Sequence::Insert(float seconds, const Tween& tween) const {
  const auto state = state_.lock();
  const auto step = tween.state_.lock();
  if (!state || !step) return *this;
  // The player now skips this tween and removes it from its list; the step's pointer keeps it
  // alive.
  step->inSequence = true;
  // The length is measured now, so delay and loops set later do not extend the sequence. At 1 s, a
  // 1 s tween with 0.5 s delay and two loops needs 3.5 s.
  state->duration = std::max(state->duration, seconds + step->Length());
  // Steps stay sorted by start, and equal starts keep the order of insertion, so the later one is
  // shown last when time runs forward.
  const auto later = std::ranges::upper_bound(state->steps, seconds, {}, &TweenState::Step::start);
  state->steps.insert(later, {seconds, step});
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  With([&](TweenState& state) {
    // The mark is the start of the interval, so a Join right after it plays alongside the pause,
    // not behind it.
    state.lastAppendStart = state.duration;
    state.duration += std::max(seconds, 0.0f);
  });
  return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
  const auto state = state_.lock();
  if (!state) return *this;
  // A tween of zero length whose completion is the callback. When the sequence restarts in a loop,
  // its steps are rewound and the action runs again.
  return Append(Tween(Play(state->owners.front(), 0)).OnComplete(std::move(action)));
}

namespace tween {

Tween Make(const Tracked& owner, float seconds, std::function<Setter()> begin) {
  const auto state = Play(owner.GetLifetime(), seconds);
  state->begin = std::move(begin);
  // The default ease is set here and not in Play, so sequences and delayed calls run evenly.
  // `begin` runs once, and later loops reuse the start value it read.
  return Tween(state).SetEase(Ease::OutQuad);
}

Tween Number(const Tracked& owner, float from, float to, float seconds, Setter set) {
  return Make(owner, seconds, [=] { return [=](float t) { set(Lerp(from, to, t)); }; });
}

Tween DelayedCall(const Tracked& owner, float seconds, Action action) {
  // The wait is the duration, not the delay, so SetDelay adds to it.
  return Tween(Play(owner.GetLifetime(), seconds)).OnComplete(std::move(action));
}

Tween Move(ObjectRef target, Vec2 to, float seconds) {
  return MoveAxes(*target, kWorld, to.x, to.y, seconds);
}

Tween MoveX(ObjectRef target, float to, float seconds) {
  return MoveAxes(*target, kWorld, to, {}, seconds);
}

Tween MoveY(ObjectRef target, float to, float seconds) {
  return MoveAxes(*target, kWorld, {}, to, seconds);
}

Tween LocalMove(ObjectRef target, Vec2 to, float seconds) {
  return MoveAxes(*target, kLocal, to.x, to.y, seconds);
}

Tween LocalMoveX(ObjectRef target, float to, float seconds) {
  return MoveAxes(*target, kLocal, to, {}, seconds);
}

Tween LocalMoveY(ObjectRef target, float to, float seconds) {
  return MoveAxes(*target, kLocal, {}, to, seconds);
}

Tween AnchorMove(ObjectRef target, Vec2 to, float seconds) {
  return Member(*target, target->anchoredPosition, to, seconds);
}

Tween AnchorMoveX(ObjectRef target, float to, float seconds) {
  // Refers to one coordinate only, which leaves the other free for a tween of its own.
  return Member(*target, target->anchoredPosition.x, to, seconds);
}

Tween AnchorMoveY(ObjectRef target, float to, float seconds) {
  return Member(*target, target->anchoredPosition.y, to, seconds);
}

Tween Scale(ObjectRef target, float to, float seconds) { return Scale(target, {to, to}, seconds); }

Tween Scale(ObjectRef target, Vec2 to, float seconds) {
  return Member(*target, target->scale, to, seconds);
}

Tween BlendableScaleBy(ObjectRef target, float amount, float seconds) {
  return Make(*target, seconds, [target, amount] {
    return [target, amount, reached = 0.0f](float t) mutable {
      // Adds only the progress made since the last step: with `amount` 0.2, going from 0.25 to
      // 0.75 adds 0.1. Falling progress, as in a yoyo loop, takes the growth back.
      const float growth = amount * (t - std::exchange(reached, t));
      target->scale += {growth, growth};
    };
  });
}

Tween Rotate(ObjectRef target, float to, float seconds) {
  return Member(*target, target->rotation, to, seconds);
}

Tween Opacity(ObjectRef target, float to, float seconds) {
  return Member(*target, target->opacity, to, seconds);
}

Tween Fade(Graphic& target, float to, float seconds) {
  // The graphic is the owner, not its object, so the tween ends with the component that holds the
  // colour.
  return Member(target, target.color.a, to, seconds);
}

Tween Tint(Graphic& target, Color to, float seconds) {
  // Writes the whole colour, alpha included, so it competes with a Fade on the same graphic.
  return Member(target, target.color, to, seconds);
}

Tween Fill(Image& target, float to, float seconds) {
  return Member(target, target.fillAmount, to, seconds);
}

void KillAll(ObjectRef target) {
  TweenPlayer& player = Stage::Current().Tweens();
  player.KillAllOf(*target);
  // Fade, Tint and Fill are owned by components, which the call for the object alone would miss.
  for (const auto& component : target->Components()) player.KillAllOf(*component);
}

}  // namespace tween
}  // namespace engine
