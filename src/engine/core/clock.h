#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::int64_t kMsPerSecond = 1000;
inline constexpr std::int64_t kMsPerMinute = 60 * kMsPerSecond;
inline constexpr std::int64_t kMsPerHour = 60 * kMsPerMinute;
inline constexpr std::int64_t kMsPerDay = 24 * kMsPerHour;

/// A day of the Gregorian calendar. Months and days count from 1.
struct Date {
  int year = 1970;
  int month = 1;
  int day = 1;

  /// The day on which `ms` since the epoch falls in UTC, held within the years 1 to 9999.
  static Date FromMilliseconds(std::int64_t ms);

  /// Reads "yyyy-MM-dd"; nothing when the text is anything else or names no real day.
  static std::optional<Date> Parse(std::string_view text);

  /// The start of this day in UTC, in milliseconds since the epoch.
  std::int64_t ToMilliseconds() const;

  /// "yyyy-MM-dd".
  std::string ToString() const;

  Date AddDays(int days) const;

  /// Keeps the day of the month, or takes the last one when the new month is too short.
  Date AddMonths(int months) const;

  int DaysInMonth() const;

  /// 1 for the first of January.
  int DayOfYear() const;

  /// 0 for Sunday to 6 for Saturday.
  int DayOfWeek() const;

  auto operator<=>(const Date&) const = default;
};

/// Reads "yyyy-MM-ddTHH:mm:ssZ" as milliseconds since the epoch.
std::optional<std::int64_t> ParseUtcTime(std::string_view text);

/// The wall clock and the time zone: the system's, until it is set by hand.
class Clock {
 public:
  /// Milliseconds since the epoch, UTC.
  std::int64_t Now() const;

  /// How far local time is ahead of UTC at the moment `ms`, in milliseconds.
  std::int64_t UtcOffset(std::int64_t ms) const;

  /// What a clock on the local wall shows now, as milliseconds since its own 1970-01-01.
  std::int64_t LocalNow() const;

  Date Today() const { return Date::FromMilliseconds(LocalNow()); }

  /// Stops the clock at `ms`. From then on only `Set` and `Advance` move it.
  void Set(std::int64_t ms) { fixedNow_ = ms; }
  void Advance(std::int64_t ms) { Set(Now() + ms); }
  void SetUtcOffset(std::int64_t ms) { fixedOffset_ = ms; }

 private:
  std::optional<std::int64_t> fixedNow_;
  std::optional<std::int64_t> fixedOffset_;
};

/// The application's clock. Main thread only.
Clock& WallClock();

}  // namespace engine
