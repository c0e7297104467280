/*
 * Picks names by position from comma-separated captions, so each caption must keep its names in
 * calendar order.
 */
#include "meta/daily/date_names.h"

#include "core/tables/caption_table.h"

namespace palvoro {
namespace {

// An index out of range gives an empty name; month 0 wraps to a huge size_t and ends there too.
std::string NameInList(std::string_view captionId, size_t index) {
  const std::vector<std::string> names = Split(Caption(captionId), ',');
  return index < names.size() ? Trim(names[index]) : "";
}

}  // namespace

std::string MonthName(int month) { return NameInList("calendar_months", month - 1); }
std::string ShortMonthName(int month) { return NameInList("calendar_months_short", month - 1); }
std::string ShortWeekdayName(int weekday) { return NameInList("calendar_weekdays", weekday); }

}  // namespace palvoro
