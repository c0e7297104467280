/*
 * Keeps a moment as a count of 100-nanosecond ticks since 0001-01-01 and derives the calendar
 * fields from it by division. Construction and arithmetic meet in AddSeconds, which holds the
 * count between 0 and kMaxTicks. The zone is carried along for ToIso and has no part in arithmetic
 * or comparison.
 */
#include "core/time/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace palvoro {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;
constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;
// The last tick of the year 9999.
constexpr int64_t kMaxTicks =
    (chrono::sys_days{chrono::year{10'000} / 1 / 1} - kFirstDay).count() * kTicksPerDay - 1;

chrono::sys_days DayOf(int64_t ticks) { return kFirstDay + chrono::days{ticks / kTicksPerDay}; }
chrono::year_month_day CalendarOf(int64_t ticks) { return DayOf(ticks); }

// Takes a date text apart from the front, and remembers whether every piece was as expected.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest(text) {}

  bool Skip(std::string_view word) {
    if (!rest.starts_with(word)) return false;
    rest.remove_prefix(word.size());
    return true;
  }
  bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

  // Takes exactly the given number of digits, so "7" fails where "07" passes. A failure only
  // clears valid and reading goes on, which lets ParseIso run straight through and check once at
  // the end.
  int Number(int digits, int low, int high, std::string_view followedBy = "") {
    int value = 0;
    for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1)) value = value * 10 + (rest[0] - '0');
    valid &= digits == 0 && value >= low && value <= high;
    valid &= Skip(followedBy);
    return value;
  }

  bool Succeeded() const { return valid && rest.empty(); }

 private:
  std::string_view rest;
  bool valid = true;
};

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // Year and month are clamped, but day and time are added as offsets and roll over: 30 February
  // 2026 becomes 2 March.
  const chrono::sys_days first = chrono::year{std::clamp(year, 1, 9999)} / std::clamp(month, 1, 12) / 1;
  ticks = (first - kFirstDay).count() * kTicksPerDay;
  *this = AddDays(day - 1.0).AddSeconds(hour * 3600.0 + minute * 60.0 + second);
}

DateTime DateTime::FromUtc(platform::UtcTime utc) {
  const auto milliseconds = utc.time_since_epoch().count();
  // Whole seconds and the remainder are added separately. Near 1.7 billion seconds neighbouring
  // doubles lie about 2.4 ticks apart, so a single sum would blur the last digits.
  DateTime time =
      DateTime(1970, 1, 1).AddSeconds(milliseconds / 1000).AddSeconds(milliseconds % 1000 / 1000.0);
  time.zoneMinutes = 0;
  return time;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  Scanner scanner(text);
  const int year = scanner.Number(4, 1, 9999, "-");
  const int month = scanner.Number(2, 1, 12, "-");
  const int day = scanner.Number(2, 1, DaysInMonth(year, month), "T");
  const int hour = scanner.Number(2, 0, 23, ":");
  const int minute = scanner.Number(2, 0, 59, ":");
  // Only the seconds are scanned inside the argument list, because C++ does not fix the order in
  // which arguments are evaluated.
  DateTime time(year, month, day, hour, minute, scanner.Number(2, 0, 59));
  // Each digit is worth a tenth of the one before: ".25" adds 2 x 1,000,000 and 5 x 100,000 ticks.
  // From the eighth digit on the unit is 0, so further digits are consumed without effect.
  if (scanner.Skip("."))
    for (int64_t unit = kTicksPerSecond / 10; scanner.AtDigit(); unit /= 10)
      time.ticks += unit * scanner.Number(1, 0, 9);

  if (scanner.Skip("Z")) {
    time.zoneMinutes = 0;
  } else if (const bool west = scanner.Skip("-"); west || scanner.Skip("+")) {
    // The offset is recorded without moving the clock reading; "-05:30" is kept as -330.
    const int hours = scanner.Number(2, 0, 23, ":");
    time.zoneMinutes = (west ? -1 : 1) * (hours * 60 + scanner.Number(2, 0, 59));
  }
  return scanner.Succeeded() ? std::optional(time) : std::nullopt;
}

std::string DateTime::ToIso() const {
  auto text =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
  if (const int64_t fraction = ticks % kTicksPerSecond) {
    // 2,500,000 ticks print as ".2500000" and are trimmed to ".25". The fraction is not zero here,
    // so a digit always remains after the point.
    text += fmt::format(".{:07}", fraction);
    text.erase(text.find_last_not_of('0') + 1);
  }
  if (!zoneMinutes) return text;
  if (*zoneMinutes == 0) return text + 'Z';
  const int minutes = std::abs(*zoneMinutes);
  return fmt::format("{}{}{:02}:{:02}", text, *zoneMinutes < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<unsigned>((chrono::year{year} / std::clamp(month, 1, 12) / chrono::last).day());
}

int DateTime::Year() const { return static_cast<int>(CalendarOf(ticks).year()); }
int DateTime::Month() const { return static_cast<unsigned>(CalendarOf(ticks).month()); }
int DateTime::Day() const { return static_cast<unsigned>(CalendarOf(ticks).day()); }
int DateTime::Hour() const { return ticks / kTicksPerSecond / 3600 % 24; }
int DateTime::Minute() const { return ticks / kTicksPerSecond / 60 % 60; }
int DateTime::Second() const { return ticks / kTicksPerSecond % 60; }
int DateTime::DayOfWeek() const { return chrono::weekday{DayOf(ticks)}.c_encoding(); }

DateTime DateTime::Date() const {
  DateTime midnight = *this;
  midnight.ticks -= ticks % kTicksPerDay;
  return midnight;
}

DateTime DateTime::AddSeconds(double seconds) const {
  if (std::isnan(seconds)) return *this;
  // Clamping to the whole range first keeps the conversion to an integer defined even for
  // infinity, and keeps ticks + step within 64 bits. A larger move would end at the same limit
  // anyway.
  constexpr double kWholeRange = kMaxTicks / kTicksPerSecond + 1;
  double whole = 0;
  const double fraction = std::modf(std::clamp(seconds, -kWholeRange, kWholeRange), &whole);
  const int64_t step =
      static_cast<int64_t>(whole) * kTicksPerSecond + std::llround(fraction * kTicksPerSecond);
  DateTime moved = *this;
  moved.ticks = std::clamp<int64_t>(ticks + step, 0, kMaxTicks);
  return moved;
}

double DateTime::SecondsSince(const DateTime& earlier) const {
  return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

}  // namespace palvoro
