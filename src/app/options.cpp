/*
 * Turns the program's arguments into Options, or into a text to print. Each option pairs a field
 * with a function that parses its text or gives nothing, and AddOption() makes one uniform error
 * out of a refusal. Parsing fills the fields through callbacks; only afterwards is a missing data
 * folder replaced by the default.
 */
#include "app/options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "app/scenes.h"
#include "engine/core/clock.h"
#include "platform/socket/server_address.h"

namespace pellora {
namespace {

// Both limits are inclusive, apply to width and height alike, and are quoted in the error for
// --size.
constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

// The number must take up the whole text, so "12px" is refused, as are an empty text, a leading
// space or plus sign, and a value too large for the type. An unsigned type refuses a minus sign
// too.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return number;
}

// An unset variable and an empty one look the same to the caller.
std::string Environment(const char* variable) {
  const char* const value = std::getenv(variable);
  return value ? value : "";
}

std::string DefaultDataDir() {
  // By the desktop's convention, a relative XDG_DATA_HOME counts as not set.
  const std::string dataHome = Environment("XDG_DATA_HOME");
  if (dataHome.starts_with('/')) return dataHome + "/pellora";
  const std::string home = Environment("HOME");
  if (home.empty()) throw OptionError("HOME is not set: name a data folder with --data-dir");
  return home + "/.local/share/pellora";
}

// Empty text is refused because an empty dataDir later means that none was given, and the default
// would quietly take its place.
std::optional<std::string> ParseFolder(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return text;
}

// Keeps the parser's own spelling of the address rather than the user's, and turns its exception
// into a refusal so that AddOption() words the error.
std::optional<std::string> ParseServer(const std::string& text) {
  try {
    return ServerAddress::Parse(text).ToString();
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

// Checked against the scene table itself, so a scene added there is accepted here as well.
std::optional<std::string> ParseScene(const std::string& text) {
  if (std::ranges::count(RecordingSceneNames(), text) == 0) return std::nullopt;
  return text;
}

/// How an option is shown in the help, and what its error says a good value is.
struct Wording {
  std::string name;
  std::string placeholder;
  std::string help;
  std::string expected;
};

/// Adds an option whose text `parse` turns into `value`, or refuses by giving nothing.
template <class Value, class Parse>
void AddOption(CLI::App& app, Value& value, Parse parse, const Wording& wording) {
  // This runs during app.parse(), after AddOption() has returned, so the parser and the wording
  // are captured by copy. The value is captured by reference and has to outlive the parse.
  const auto take = [&value, parse, wording](const std::string& text) {
    const auto parsed = parse(text);
    if (!parsed) {
      // OptionError is no CLI::ParseError, so it passes the handlers in ParseCommandLine() and
      // reaches the caller as worded here.
      throw OptionError(
          fmt::format("{} must be {}, not \"{}\"", wording.name, wording.expected, text));
    }
    value = *parsed;
  };
  app.add_option_function<std::string>(wording.name, take, wording.help)
      ->type_name(wording.placeholder);
}

// `defaultSize` is only text for the help. Without --size the option stays empty, and whoever
// opens the window has to choose.
void AddGameOptions(CLI::App& app, Options& options, const std::string& defaultSize) {
  const std::string scenes = fmt::format("{}", fmt::join(RecordingSceneNames(), ", "));
  AddOption(app, options.dataDir, ParseFolder,
            {.name = "--data-dir",
             .placeholder = "DIR",
             .help = "Where everything is stored (default: $XDG_DATA_HOME/pellora, else "
                     "~/.local/share/pellora)",
             .expected = "a folder"});
  AddOption(app, options.server, ParseServer,
            {.name = "--server",
             .placeholder = "URL",
             .help = "A game server, ws://host[:port] or wss://host[:port] (default: the built-in "
                     "one)",
             .expected = "ws://host[:port] or wss://host[:port]"});
  AddOption(app, options.scene, ParseScene,
            {.name = "--scene",
             .placeholder = "NAME",
             .help = "Open a recording scene, which leaves your progress alone: " + scenes,
             .expected = "one of " + scenes});
  AddOption(app, options.size, ParseWindowSize,
            {.name = "--size",
             .placeholder = "WxH",
             .help = "The window's size in pixels (default: " + defaultSize + ")",
             .expected = fmt::format("WxH, each from {} to {}", kShortestSide, kLongestSide)});
}

void AddDriverOptions(CLI::App& app, Options& options) {
  AddOption(app, options.seed, ParseWhole<std::uint64_t>,
            {.name = "--seed",
             .placeholder = "N",
             .help = "Where all chance starts from: the same seed replays a run",
             .expected = "a whole number from 0 up"});
  AddOption(app, options.now, ParseUtcTime,
            {.name = "--now",
             .placeholder = "TIME",
             .help = "What the wall clock reads at the start, such as 2027-03-10T12:00:00Z",
             .expected = "a UTC time such as 2027-03-10T12:00:00Z"});
}

}  // namespace

const char* NameOf(Program program) {
  return program == Program::Game ? "pellora" : "pellora-drive";
}

// Takes the arguments by value because it reverses them in place.
CommandLine ParseCommandLine(Program program, std::vector<std::string> arguments) {
  const bool driven = program == Program::Driver;
  CLI::App app(driven ? "Pellora with no window, stepped by commands on standard input. The "
                        "command \"help\" lists them."
                      : "Pellora, a tile-matching puzzle game.",
               NameOf(program));
  Options options{.attended = !driven};
  app.set_version_flag("--version", fmt::format("{} {}", NameOf(program), PELLORA_VERSION));
  AddGameOptions(app, options, driven ? "720x1280" : "portrait 9:16, fitted to the screen");
  if (driven) AddDriverOptions(app, options);

  try {
    std::ranges::reverse(arguments);  // The parser takes them from the back.
    // Help and version requests arrive as exceptions that derive from CLI::ParseError, so their
    // handlers must stand before the general one, or --help would be reported as a mistake.
    app.parse(arguments);
  } catch (const CLI::CallForHelp&) {
    return {.printout = app.help()};
  } catch (const CLI::CallForVersion&) {
    return {.printout = app.version() + "\n"};
  } catch (const CLI::ParseError& error) {
    throw OptionError(fmt::format("{} (see --help)", error.what()));
  }
  // Left until after the parse, so that --help, --version and an explicit folder work even where
  // HOME is not set.
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  return {.options = std::move(options)};
}

bool IsWindowSize(Vec2 size) {
  return std::min(size.x, size.y) >= kShortestSide && std::max(size.x, size.y) <= kLongestSide;
}

std::optional<Vec2> ParseWindowSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  // A part that is no number becomes 0, which is below the shortest side, so the size check
  // refuses it too. "720x1280" gives 720 and 1280; "720x1280x2" leaves "1280x2" as the height and
  // is refused.
  const Vec2 size{static_cast<float>(ParseWhole<int>(text.substr(0, cross)).value_or(0)),
                  static_cast<float>(ParseWhole<int>(text.substr(cross + 1)).value_or(0))};
  if (!IsWindowSize(size)) return std::nullopt;
  return size;
}

}  // namespace pellora
