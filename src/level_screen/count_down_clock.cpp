/*
 * Turns spans of time into clock texts and writes them to one text object. Callers pass in the
 * time that is left, except for the sale clock, which works it out from the configured length and
 * the sale's start. The static formatters can be used without a clock.
 */
#include "level_screen/count_down_clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/text/localization.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/economy/app_utils.h"

namespace pellora {
namespace {

/// Keeps an absurd sale length within what a whole number holds.
constexpr float kLongestSale = 1e15f;

/// At least two digits, which a minus sign is not one of.
std::string TwoDigits(std::int64_t number) {
  // The sign is put in front of the padded digits: 5 gives "05" and -5 gives "-05".
  return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number));
}

std::string MinutesAndSeconds(std::int64_t seconds, char separator) {
  seconds = std::min(seconds, CountDownClock::kLongestClockSeconds);
  return TwoDigits(seconds / 60) + separator + TwoDigits(seconds % 60);
}

std::string Remaining(std::int64_t ms, char separator) {
  // From a day up it gives days and hours, so 25 hours read "1d 1h". Exactly 0 takes this form as
  // well and reads "0d 0h", not "00:00".
  if (ms == 0 || ms >= kMsPerDay) {
    return fmt::format("{}d {}h", ms / kMsPerDay, ms / kMsPerHour % 24);
  }
  if (ms >= kMsPerHour) return fmt::format("{}h {}m", ms / kMsPerHour, ms / kMsPerMinute % 60);
  return MinutesAndSeconds(ms / kMsPerSecond, separator);
}

}  // namespace

std::string CountDownClock::FormatMinutes(std::int64_t seconds) {
  return MinutesAndSeconds(seconds, ':');
}

std::string CountDownClock::FormatRemaining(std::int64_t milliseconds) {
  return Remaining(milliseconds, ':');
}

void CountDownClock::UpdateLifeClock(std::int64_t milliseconds) {
  Write(FormatMinutes(milliseconds / kMsPerSecond));
}

void CountDownClock::FullLife() { Write(Localize("Full")); }

void CountDownClock::UpdateGoldenTileQuestClock(std::int64_t remaining) {
  Write(Remaining(remaining, ' '));
}

void CountDownClock::UpdateSaleClock() {
  const float length = RemoteConfigManager::Instance().IAPSaleModel.DurationMilliseconds();
  const auto elapsed = AppUtils::MillisecondsSince(GameController::Instance->timeStartSale);
  // Clamped while still a float, since converting one that is out of range to an integer is
  // undefined. A sale that is already over gives 0.
  const auto ms = static_cast<std::int64_t>(
      std::clamp(length - static_cast<float>(elapsed), 0.0f, kLongestSale));
  // The parts are not padded: 3,723,000 ms read "1:2:3".
  Write(fmt::format("{}:{}:{}", ms / kMsPerHour, ms / kMsPerMinute % 60, ms / kMsPerSecond % 60));
}

void CountDownClock::Write(std::string text) {
  // Looked up at the first writing and then kept.
  if (!clock) clock = object().GetInChildren<Text>();
  clock->SetText(std::move(text));
}

}  // namespace pellora
