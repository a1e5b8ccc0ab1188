#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "platform/engine_names.h"

namespace pellora {

/// How the application was asked to run.
struct Options {
  std::string dataDir;
  std::string server;        ///< Empty for the one that the settings name.
  std::string scene;         ///< A recording scene; empty for the game itself.
  std::optional<Vec2> size;  ///< In pixels.

  /// Whether a player sits at the desktop, to whom notifications should go.
  bool attended = false;

  // The driver's alone.
  std::optional<std::uint64_t> seed;
  std::optional<std::int64_t> now;  ///< Milliseconds since the epoch.
};

/// A command line that cannot be followed. The message is one line for the user.
class OptionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Program { Game, Driver };

/// "pellora" or "pellora-drive".
const char* NameOf(Program program);

struct CommandLine {
  Options options;

  /// The answer to `--help` or `--version`, to be printed instead of running.
  std::string printout;
};

/// Reads the arguments that follow the program's name. Throws `OptionError`.
CommandLine ParseCommandLine(Program program, std::vector<std::string> arguments);

/// Whether a window can have that size in pixels.
bool IsWindowSize(Vec2 size);

/// Reads "WxH"; nothing for any other text, or for a size that no window can have.
std::optional<Vec2> ParseWindowSize(std::string_view text);

}  // namespace pellora
