#pragma once

#include <string>

namespace engine {

/// Hands `url` to the desktop's browser or mail program, and tells whether one took it.
bool OpenUrl(const std::string& url);

/// Shakes every connected game controller that can, with a `strength` from 0 to 1. Tells whether
/// there was one.
bool Rumble(float strength, float seconds);

}  // namespace engine
