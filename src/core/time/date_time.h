// A calendar date with a time of day, from the year 1 to the year 9999, exact to a tenth of a microsecond.
// Values compare and subtract by their wall-clock reading; arithmetic stops at the ends of the range.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace palvoro {

class DateTime {
 public:
  // The minimum date, 0001-01-01, which records use for "never".
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromUtc(platform::UtcTime utc);

  // "2026-03-07T05:00:00.25Z": the fraction and the zone ("Z" or an offset) are optional, and survive.
  static std::optional<DateTime> ParseIso(std::string_view text);
  std::string ToIso() const;

  static int DaysInMonth(int year, int month);

  int Year() const;
  int Month() const;  // 1 to 12
  int Day() const;    // 1 to 31
  int Hour() const;
  int Minute() const;
  int Second() const;
  int DayOfWeek() const;  // 0 is Sunday
  DateTime Date() const;  // midnight of the same day
  bool IsSameDay(const DateTime& other) const { return Date() == other.Date(); }

  DateTime AddSeconds(double seconds) const;
  DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
  DateTime AddDays(double days) const { return AddHours(days * 24); }
  // Negative when `earlier` is in fact later.
  double SecondsSince(const DateTime& earlier) const;

  bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

 private:
  int64_t ticks = 0;
  std::optional<int16_t> zoneMinutes;  // only ever written back out; 0 is "Z"
};

}  // namespace palvoro
