// The clock that the limited offers and the story's daily refill count down on.
#include "kit/text.h"
#include "support/test_framework.h"

namespace palvoro {
namespace {

TEST(ClockText, ShowsHoursMinutesAndSecondsWithoutWholeDays) {
  const std::pair<double, std::string> cases[] = {
      {0, "00:00:00"},     {59.9, "00:00:59"},           {3600 + 2 * 60 + 5, "01:02:05"},
      {86399, "23:59:59"}, {2 * 86400 + 61, "00:01:01"}, {-30, "00:00:00"},
  };
  for (const auto& [seconds, shown] : cases) EXPECT_EQ(kit::ClockText(seconds), shown) << seconds;
}

}  // namespace
}  // namespace palvoro
