#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/text.h"
#include "platform/engine_names.h"

namespace pellora {

/// Writes the time that is left of something into a text. Times are in milliseconds.
class CountDownClock : public Component {
 public:
  /// Without a text, it takes the first one on or under its object.
  explicit CountDownClock(Handle<Text> text = {}) : clock(std::move(text)) {}

  Handle<Text> clock;

  /// The most that a clock of minutes and seconds shows, "9999:59". A time from remote
  /// configuration may be of any length, and the text of a longer one would not fit.
  static constexpr std::int64_t kLongestClockSeconds = 9999 * 60 + 59;

  /// "05:09" for whole seconds, at most `kLongestClockSeconds`: the text of every clock of minutes
  /// and seconds.
  static std::string FormatMinutes(std::int64_t seconds);

  /// "2d 4h", "3h 20m" or "05:09": the text of every event's clock.
  static std::string FormatRemaining(std::int64_t milliseconds);

  /// Minutes and seconds, however many minutes there are, up to "9999:59".
  void UpdateLifeClock(std::int64_t milliseconds);
  void FullLife();

  void UpdateGoldenTileQuestClock(std::int64_t remaining);

  /// Hours, minutes and seconds until the running sale ends.
  void UpdateSaleClock();

 private:
  void Write(std::string text);
};

}  // namespace pellora
