/*
 * Runs counting texts and fades on top of the tween library. The counting functions share `Count`,
 * which finds the number of the moment with `Between` and writes it with `Convert`. The fades
 * share `VisitAlphas` and `VisitEffects`, which find the alphas and hand each to a visitor that
 * either sets it or starts a tween on it.
 */
#include "foundation/extensions/tween_extension.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace pellora::TweenExtension {
namespace {

template <class Number>
std::string Convert(const Convertor<Number>& convertor, Number value) {
  return convertor ? convertor(value) : fmt::format("{}", value);
}

// `std::lerp` gives exactly `to` at t = 1, so a count ends on its final value. Whole numbers are
// rounded, not cut off: from 0 to 10 at t = 0.25 the value 2.5 becomes 3.
template <class Number>
Number Between(Number from, Number to, float t) {
  using Wide = long double;  // Holds every 64-bit whole number exactly.
  const Wide value = std::lerp(Wide(from), Wide(to), Wide(t));
  if constexpr (std::is_floating_point_v<Number>) {
    return static_cast<Number>(value);
  } else {
    using Limits = std::numeric_limits<Number>;
    // A `t` outside 0 to 1 can carry the value past the range of the type, where the cast would be
    // undefined.
    return static_cast<Number>(std::clamp<Wide>(std::round(value), Limits::min(), Limits::max()));
  }
}

template <class Number>
Tween Count(Text& text, Number from, Number to, float duration, Convertor<Number> convertor) {
  // Tweens the progress rather than the count, so a large whole number never has to pass through a
  // float, which would lose its last digits.
  return tween::Number(text, 0, 1, duration, [=, &text](float t) {
    text.SetText(Convert(convertor, Between(from, to, t)));
  });
}

using AlphaVisitor = std::function<void(const Graphic& owner, float& alpha)>;

// Outline and shadow are optional and are not graphics of their own, so the text stands in as the
// owner of their alphas.
void VisitEffects(const Object& object, const AlphaVisitor& visit) {
  Text* const text = object.Get<Text>();
  if (text && text->outline) visit(*text, text->outline->color.a);
  if (text && text->shadow) visit(*text, text->shadow->color.a);
}

// Components that are not graphics are skipped. With `recursive`, the children follow depth first,
// each with its own effects and graphics.
void VisitAlphas(const Object& object, bool recursive, const AlphaVisitor& visit) {
  VisitEffects(object, visit);
  for (const auto& component : object.Components()) {
    if (Graphic* graphic = component->AsGraphic()) visit(*graphic, graphic->color.a);
  }
  if (!recursive) return;
  for (const auto& child : object.Children()) VisitAlphas(*child, true, visit);
}

// Starts a separate tween for each alpha visited. Their handles are dropped, which is why the
// fades return nothing to wait for.
AlphaVisitor FadeTo(float target, float duration) {
  return [=](const Graphic& owner, float& alpha) { tween::Member(owner, alpha, target, duration); };
}

}  // namespace

Tween DOTextInt(Text& text, int initialValue, int finalValue, float duration,
                Convertor<int> convertor) {
  text.SetText(Convert(convertor, initialValue));
  return Count(text, initialValue, finalValue, duration, std::move(convertor));
}

Tween DoTextFraction(Text& text, int initialValue, int finalValue, int total, float duration,
                     Convertor<int> convertor) {
  // `Count<int>` is spelled out because a lambda cannot be deduced as a `Convertor`. Only the
  // value goes through `convertor`; the total stays plain, as in "3/10".
  return Count<int>(text, initialValue, finalValue, duration, [=](int value) {
    return fmt::format("{}/{}", Convert(convertor, value), total);
  });
}

Tween DOTextFloat(Text& text, float initialValue, float finalValue, float duration,
                  Convertor<float> convertor) {
  return Count(text, initialValue, finalValue, duration, std::move(convertor));
}

Tween DOTextLong(Text& text, std::int64_t initialValue, std::int64_t finalValue, float duration,
                 Convertor<std::int64_t> convertor) {
  return Count(text, initialValue, finalValue, duration, std::move(convertor));
}

Tween DOTextDouble(Text& text, double initialValue, double finalValue, float duration,
                   Convertor<double> convertor) {
  return Count(text, initialValue, finalValue, duration, std::move(convertor));
}

void SetAlpha(ObjectRef object, float alpha, bool recursive) {
  VisitAlphas(*object, recursive, [alpha](const Graphic&, float& each) { each = alpha; });
}

void DoFade(ObjectRef object, float target, float duration, bool recursive) {
  VisitAlphas(*object, recursive, FadeTo(target, duration));
}

void DoFade(ObjectRef object, float initValue, float target, float duration, bool recursive) {
  // The start value has to be in place before the tweens that lead away from it are made.
  SetAlpha(object, initValue, recursive);
  DoFade(object, target, duration, recursive);
}

void DoFadeOutline(ObjectRef object, float target, float duration) {
  VisitEffects(*object, FadeTo(target, duration));
}

}  // namespace pellora::TweenExtension
