#pragma once

#include <cstdint>

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "platform/engine_names.h"

/// Counting texts, and fades of everything that is drawn on an object.
namespace pellora::TweenExtension {

/// Writes a number. An empty one gives plain decimal text.
template <class Number>
using Convertor = std::function<std::string(Number)>;

/// Counts `text` from `initialValue`, which it shows at once, to `finalValue`.
Tween DOTextInt(Text& text, int initialValue, int finalValue, float duration,
                Convertor<int> convertor = {});

/// Counts as "value/total". Like those below, it writes nothing before its first step.
Tween DoTextFraction(Text& text, int initialValue, int finalValue, int total, float duration,
                     Convertor<int> convertor = {});

Tween DOTextFloat(Text& text, float initialValue, float finalValue, float duration,
                  Convertor<float> convertor = {});
Tween DOTextLong(Text& text, std::int64_t initialValue, std::int64_t finalValue, float duration,
                 Convertor<std::int64_t> convertor = {});
Tween DOTextDouble(Text& text, double initialValue, double finalValue, float duration,
                   Convertor<double> convertor = {});

/// Sets the alpha of the object's graphics and of their outlines and shadows. A see-through part
/// keeps its look through these fades when it is made so by its object's `opacity`.
void SetAlpha(ObjectRef object, float alpha, bool recursive);

/// Tweens all that `SetAlpha` sets.
void DoFade(ObjectRef object, float target, float duration, bool recursive);
void DoFade(ObjectRef object, float initValue, float target, float duration, bool recursive);

/// Tweens only the outlines and shadows of the object itself.
void DoFadeOutline(ObjectRef object, float target, float duration);

}  // namespace pellora::TweenExtension
