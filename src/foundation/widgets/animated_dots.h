#pragma once

#include <string>

#include "engine/ui/text.h"
#include "platform/engine_names.h"

namespace pellora {

/// Writes `words` followed by none to three dots in turn, each for `seconds`, until it is stopped.
Routine AnimateDots(Handle<Text> text, std::string words, float seconds);

}  // namespace pellora
