/*
 * Checks that DateTime reads and writes ISO texts, counts in the calendar and stops at the years 1
 * and 9999.
 */
#include "core/time/date_time.h"

#include <gtest/gtest.h>

namespace palvoro {
namespace {

// Up to seven decimals and the offset itself must survive, so a time is not converted to UTC on
// reading.
TEST(DateTime, IsoTextsReadBackUnchanged) {
  for (const char* text :
       {"0001-01-01T00:00:00", "2024-02-29T23:59:59.25Z", "2026-03-07T05:00:00.0000001+09:00",
        "1999-12-31T12:00:00-03:30", "9999-12-31T23:59:59.9999999"})
    EXPECT_EQ(DateTime::ParseIso(text).value().ToIso(), text);
}

TEST(DateTime, RejectsImpossibleTexts) {
  for (const char* text : {"", "2026-02-29T00:00:00", "2026-13-01T00:00:00", "2026-03-07T24:00:00",
                           "2026-3-7T05:00:00", "2026-03-07T05:00:00Zulu"})
    EXPECT_FALSE(DateTime::ParseIso(text)) << text;
}

TEST(DateTime, KnowsTheCalendar) {
  const DateTime saturday = DateTime::ParseIso("2026-03-07T05:04:03Z").value();
  EXPECT_EQ(saturday, DateTime(2026, 3, 7, 5, 4, 3));
  EXPECT_EQ(saturday, DateTime::FromUtc(platform::UtcTime(std::chrono::seconds(1772859843))));
  EXPECT_EQ(saturday.DayOfWeek(), 6);
  EXPECT_EQ(saturday.AddDays(-7).ToIso(), "2026-02-28T05:04:03Z");
  // Date() cuts the time off, so the difference is the time of day in seconds.
  EXPECT_EQ(saturday.SecondsSince(saturday.Date()), 5 * 3600 + 4 * 60 + 3);
  // The day and month agree and only the year differs.
  EXPECT_FALSE(saturday.IsSameDay(DateTime(2025, 3, 7)));
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheRange) {
  // A default DateTime is already the earliest one.
  EXPECT_EQ(DateTime().AddSeconds(-100), DateTime());
  EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(1e300).Year(), 9999);
}

}  // namespace
}  // namespace palvoro
