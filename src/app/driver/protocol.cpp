/*
 * Reads commands line by line, carries each out on the driver and writes one line of JSON in
 * reply. The first word picks an entry in a table, which gives the permitted number of arguments
 * and the function to run; that function reads its arguments by position and adds its findings to
 * the answer. Arguments that do not fit are answered with the command's usage text. A request that
 * the driver refuses leaves the session running, while any other exception is reported and then
 * ends it.
 */
#include "app/driver/protocol.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/driver/driver.h"
#include "app/driver/playing.h"
#include "app/driver/shown_objects.h"
#include "engine/core/json.h"

namespace pellora {
namespace {

constexpr std::string_view kBlanks = " \t";

/// Thousands of years in seconds, yet far from overflowing as milliseconds.
constexpr double kLargestNumber = 1e11;

/// The arguments do not fit the command.
struct BadUsage {};

// Text of nothing but blanks gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::optional<double> ParseNumber(std::string_view word) {
  // `from_chars` takes a minus sign but no plus.
  if (word.starts_with('+')) word.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // The whole word must be used up, so "5s" is no number. The size test also turns away infinity
  // and NaN, which `from_chars` accepts, since neither compares as less than the limit.
  const bool sound = error == std::errc() && end == word.end() && std::abs(number) < kLargestNumber;
  return sound ? std::optional(number) : std::nullopt;
}

/// What follows a command's word. Each way of reading it throws `BadUsage` where it does not fit.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : text_(text) {
    // Each round cuts off the word just stored, which stands at the start of `text`. The words are
    // views into the caller's line, which must outlive this object.
    for (text = Trimmed(text); !text.empty(); text = Trimmed(text.substr(words_.back().size()))) {
      words_.push_back(text.substr(0, text.find_first_of(kBlanks)));
    }
  }

  std::size_t Count() const { return words_.size(); }
  // Indexes are not checked here; the word counts in `kCommands` keep them in range.
  bool IsNumber(std::size_t index) const { return ParseNumber(words_[index]).has_value(); }

  double Number(std::size_t index) const {
    if (!IsNumber(index)) throw BadUsage();
    return *ParseNumber(words_[index]);
  }

  double Duration(std::size_t index) const {
    if (Number(index) < 0) throw BadUsage();
    return Number(index);
  }

  Vec2 Point(std::size_t index) const {
    return {static_cast<float>(Number(index)), static_cast<float>(Number(index + 1))};
  }

  /// The first `count` words, for names and paths with blanks in them.
  std::string Phrase(std::size_t count) const {
    // Runs from the start of the first word to the end of the last one in the original line, so
    // blanks between them are kept as typed. `count` must be at least 1.
    return {words_[0].begin(), words_[count - 1].end()};
  }
  std::string Phrase() const { return Phrase(Count()); }

  std::string Verbatim() const { return std::string(text_); }

 private:
  std::string_view text_;
  std::vector<std::string_view> words_;
};

/// One command being carried out. What it finds out goes into `answer`.
struct Call {
  Driver& driver;
  Arguments arguments;
  Json& answer;
};

// Keeps two decimals: 12.346 becomes 12.35.
double Rounded(float pixels) { return std::round(pixels * 100.0) / 100; }

void ListObjects(Call& call) {
  Json& list = call.answer["objects"] = Json::array();
  for (const Object* object : shown::All()) {
    const Vec2 centre = shown::CentreOf(*object);
    const Vec2 size = shown::SizeOf(*object);
    Json& entry = list.emplace_back();
    entry["path"] = object->Path();
    entry["name"] = object->name;
    entry["x"] = Rounded(centre.x);
    entry["y"] = Rounded(centre.y);
    entry["w"] = Rounded(size.x);
    entry["h"] = Rounded(size.y);
    if (const auto text = shown::TextOn(*object)) entry["text"] = *text;
    if (const auto sprite = shown::SpriteOn(*object)) entry["sprite"] = *sprite;
  }
}

void Until(Call& call) {
  const Arguments& arguments = call.arguments;
  // The table demands at least one word, so this cannot wrap below zero.
  const std::size_t last = arguments.Count() - 1;
  // A number at the end is the time limit, so "until Level 5" waits 5 s for "Level". A number that
  // stands alone is a name.
  if (last > 0 && arguments.IsNumber(last)) {
    call.driver.Until(arguments.Phrase(last), arguments.Duration(last));
  } else {
    call.driver.Until(arguments.Phrase());
  }
}

void Tap(Call& call) {
  const Arguments& arguments = call.arguments;
  // Two words of which the first is a number are read as a point, and then the second must be one
  // too. "tap 3" looks for an object named 3.
  if (arguments.Count() == 2 && arguments.IsNumber(0)) {
    call.driver.Tap(arguments.Point(0));
  } else {
    call.driver.Tap(arguments.Phrase());
  }
}

void Drag(Call& call) {
  const Arguments& arguments = call.arguments;
  call.driver.Drag(arguments.Point(0), arguments.Point(2),
                   arguments.Count() > 4 ? arguments.Duration(4) : Driver::kDragSeconds);
}

void Wheel(Call& call) {
  call.driver.Wheel(call.arguments.Point(0), static_cast<float>(call.arguments.Number(2)));
}

void TapBestTile(Call& call) {
  const std::optional<Vec2> point = shown::BestTile();
  if (!point) throw DriverError("no tile can be tapped now");
  call.driver.Tap(*point);
  call.answer["x"] = Rounded(point->x);
  call.answer["y"] = Rounded(point->y);
}

// Declared ahead because the table names it, while its body reads the table.
void ListCommands(Call& call);

struct Command {
  // The first word is also the command's name, so the help text and the lookup cannot disagree.
  std::string_view usage;
  // Checked before `run` is called, which is why the functions read their arguments without
  // counting them first.
  std::size_t fewestWords;
  std::size_t mostWords;
  void (*run)(Call&);

  std::string_view Word() const { return usage.substr(0, usage.find(' ')); }
};

constexpr std::size_t kAny = SIZE_MAX;

constexpr Command kCommands[] = {
    {"wait SECONDS", 1, 1, [](Call& call) { call.driver.Wait(call.arguments.Duration(0)); }},
    {"until NAME [SECONDS]", 1, kAny, Until},
    {"tap NAME | tap X Y", 1, kAny, Tap},
    {"best", 0, 0, TapBestTile},
    {"press X Y", 2, 2, [](Call& call) { call.driver.Press(call.arguments.Point(0)); }},
    {"move X Y", 2, 2, [](Call& call) { call.driver.Move(call.arguments.Point(0)); }},
    {"release", 0, 0, [](Call& call) { call.driver.Release(); }},
    {"drag X Y TO_X TO_Y [SECONDS]", 4, 5, Drag},
    {"wheel X Y NOTCHES", 3, 3, Wheel},
    {"key K", 1, kAny, [](Call& call) { call.driver.Key(call.arguments.Phrase()); }},
    {"type TEXT", 0, kAny, [](Call& call) { call.driver.Type(call.arguments.Verbatim()); }},
    {"clock SECONDS", 1, 1, [](Call& call) { call.driver.ShiftClock(call.arguments.Number(0)); }},
    {"resize W H", 2, 2, [](Call& call) { call.driver.Resize(call.arguments.Point(0)); }},
    {"hide", 0, 0, [](Call& call) { call.driver.Hide(); }},
    {"show", 0, 0, [](Call& call) { call.driver.Show(); }},
    {"objects", 0, 0, ListObjects},
    {"player", 0, 0, [](Call& call) { call.answer["player"] = Json::parse(call.driver.Player()); }},
    {"shot FILE", 1, kAny, [](Call& call) { call.driver.Shot(call.arguments.Phrase()); }},
    {"help", 0, 0, ListCommands},
};

void ListCommands(Call& call) {
  for (const Command& command : kCommands) call.answer["commands"].push_back(command.usage);
}

Json Execute(Driver& driver, std::string_view line) {
  // Lines that end in a carriage return and a line feed keep the former after `getline`.
  if (line.ends_with('\r')) line.remove_suffix(1);
  // On a blank line the search gives `npos`, which `min` turns into the line's length. The word is
  // then empty and matches no command.
  line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
  const std::string_view word = line.substr(0, line.find_first_of(kBlanks));
  const auto command = std::ranges::find(kCommands, word, &Command::Word);
  if (command == std::end(kCommands)) {
    throw DriverError("there is no command \"" + std::string(word) + "\"; \"help\" lists them");
  }

  Json answer = {{"ok", true}};
  // Skips the word and exactly one blank, so further blanks after "type" are part of the text.
  // `min` covers a command with nothing after it.
  Call call{driver, Arguments(line.substr(std::min(word.size() + 1, line.size()))), answer};
  try {
    const std::size_t words = call.arguments.Count();
    if (words < command->fewestWords || words > command->mostWords) throw BadUsage();
    command->run(call);
  } catch (const BadUsage&) {
    throw DriverError("usage: " + std::string(command->usage));
  }
  return answer;
}

Json Failure(const std::exception& error) { return {{"ok", false}, {"error", error.what()}}; }

void Write(std::ostream& output, const Json& answer) {
  // Invalid UTF-8, as a name or error text may hold, is replaced instead of making `dump` throw.
  // `endl` flushes, so that a program waiting for the answer gets it at once.
  output << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

}  // namespace

void ServeCommands(Driver& driver, std::istream& input, std::ostream& output) {
  // Quitting is tested before the read, or the loop would wait for another line after the game had
  // asked to end.
  for (std::string line; !driver.Quitting() && output && std::getline(input, line);) {
    try {
      Write(output, Execute(driver, line));
    } catch (const DriverError& error) {
      Write(output, Failure(error));
    } catch (const std::exception& fault) {
      Write(output, Failure(fault));
      throw;
    }
  }
}

}  // namespace pellora
