// The names of months and weekdays in the interface language.
#pragma once

#include <string>

namespace palvoro {

// Months count from 1.
std::string MonthName(int month);
std::string ShortMonthName(int month);
// 0 is Sunday.
std::string ShortWeekdayName(int weekday);

}  // namespace palvoro
