#pragma once

namespace engine {}

namespace pellora {
// The game is written in the engine's vocabulary, so it uses those names unqualified.
using namespace engine;  // NOLINT(google-build-using-namespace)
}  // namespace pellora
