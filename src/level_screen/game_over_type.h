#pragma once

namespace pellora {

/// How a level was lost. The numbers are reported to analytics.
enum class GameOverType { OutOfSpace, OutOfTime };

}  // namespace pellora
