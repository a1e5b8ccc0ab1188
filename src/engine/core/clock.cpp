/*
 * Converts between calendar dates and milliseconds since the epoch, and reads the time from the
 * system or from values set by hand. Date arithmetic goes through `chrono` types or through
 * milliseconds and back, with `FromMilliseconds` holding the result in range. Parsing checks the
 * shape of the text first and the values afterwards.
 */
#include "engine/core/clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/context.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

// These bounds keep the year within the four digits that `Parse` reads.
constexpr std::int64_t kFirstMoment = -62135596800000;  // 0001-01-01
constexpr std::int64_t kLastMoment = 253402300799999;   // 9999-12-31

chrono::year_month_day ToCalendar(const Date& date) {
  return chrono::year(date.year) / date.month / date.day;
}

Date FromCalendar(const chrono::year_month_day& date) {
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

/// Whether `text` is `pattern` with a digit wherever that has a '0'.
bool HasShape(std::string_view text, std::string_view pattern) {
  return std::ranges::equal(text, pattern, [](char letter, char wanted) {
    return wanted == '0' ? letter >= '0' && letter <= '9' : letter == wanted;
  });
}

// Call only after `HasShape` has passed, since `std::stoi` throws when it finds no digits.
int Number(std::string_view text, std::size_t from, std::size_t length) {
  return std::stoi(std::string(text.substr(from, length)));
}

}  // namespace

Date Date::FromMilliseconds(std::int64_t ms) {
  const chrono::milliseconds moment(std::clamp(ms, kFirstMoment, kLastMoment));
  // Rounds down, not towards zero: -1 ms belongs to 1969-12-31, where plain division would give
  // 1970-01-01.
  return FromCalendar(chrono::sys_days(chrono::floor<chrono::days>(moment)));
}

std::optional<Date> Date::Parse(std::string_view text) {
  if (!HasShape(text, "0000-00-00")) return std::nullopt;
  const Date date{Number(text, 0, 4), Number(text, 5, 2), Number(text, 8, 2)};
  // Turns away dates with the right shape that do not exist, such as 2023-02-30.
  if (!ToCalendar(date).ok()) return std::nullopt;
  return date;
}

std::int64_t Date::ToMilliseconds() const {
  return chrono::sys_days(ToCalendar(*this)).time_since_epoch().count() * kMsPerDay;
}

std::string Date::ToString() const { return fmt::format("{:04}-{:02}-{:02}", year, month, day); }

Date Date::AddDays(int days) const { return FromMilliseconds(ToMilliseconds() + days * kMsPerDay); }

Date Date::AddMonths(int months) const {
  // Moves from the first of the month, which exists in every month, and puts the day back after:
  // 2023-01-31 plus one month goes to 2023-02-01, then to min(31, 28) = 28.
  Date moved = FromCalendar(chrono::year(year) / month / 1 + chrono::months(months));
  moved.day = std::min(day, moved.DaysInMonth());
  return moved;
}

int Date::DaysInMonth() const {
  return FromCalendar(chrono::year(year) / month / chrono::last).day;
}

int Date::DayOfYear() const {
  // 2023-03-01 starts 59 days after the first of January, so it is day 60.
  return static_cast<int>((ToMilliseconds() - Date{year, 1, 1}.ToMilliseconds()) / kMsPerDay) + 1;
}

int Date::DayOfWeek() const {
  return static_cast<int>(chrono::weekday(chrono::sys_days(ToCalendar(*this))).c_encoding());
}

std::optional<std::int64_t> ParseUtcTime(std::string_view text) {
  if (!HasShape(text, "0000-00-00T00:00:00Z")) return std::nullopt;
  const auto date = Date::Parse(text.substr(0, 10));
  const int hour = Number(text, 11, 2);
  const int minute = Number(text, 14, 2);
  const int second = Number(text, 17, 2);
  // A leap second, written as 60, is refused.
  if (!date || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return date->ToMilliseconds() + hour * kMsPerHour + minute * kMsPerMinute + second * kMsPerSecond;
}

std::int64_t Clock::Now() const {
  if (fixedNow_) return *fixedNow_;
  const auto sinceEpoch = chrono::system_clock::now().time_since_epoch();
  return chrono::duration_cast<chrono::milliseconds>(sinceEpoch).count();
}

std::int64_t Clock::UtcOffset(std::int64_t ms) const {
  if (fixedOffset_) return *fixedOffset_;
  const std::time_t moment = ms / kMsPerSecond;
  std::tm local{};
  // The offset comes from the rules in force at that moment, so it follows daylight saving; a
  // failed conversion counts as UTC.
  return localtime_r(&moment, &local) ? local.tm_gmtoff * kMsPerSecond : 0;
}

std::int64_t Clock::LocalNow() const {
  // Read once, so that the offset belongs to the same moment.
  const std::int64_t now = Now();
  return now + UtcOffset(now);
}

Clock& WallClock() { return AppLocal<Clock>(); }

}  // namespace engine
