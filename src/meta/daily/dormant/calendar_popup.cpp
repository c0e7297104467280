/*
 * Shows one month as a title and a run of numbered labels. The builder creates the labels and
 * wires the arrows; OnStart picks the present month, and each arrow moves the counters through
 * Leaf and redraws everything with CreateCalendar.
 */
#include "meta/daily/dormant/calendar_popup.h"

#include "core/popup/popup_default.h"
#include "core/time/time_utils.h"
#include "kit/popup_card.h"
#include "meta/daily/date_names.h"
#include "platform/log.h"

namespace palvoro {

void CalendarPopup::OnStart() {
  monthCounter = TimeUtils::NOW().Month() - 1;
  LogDebug(fmt::format("Montcounter = {}", monthCounter));
  CreateCalendar();
}

// Expects 1 or -1. From December, 11 + 1 = 12 wraps to 0 and the year goes up; from January, -1
// wraps to 11 and the year goes down.
void CalendarPopup::Leaf(int months) {
  monthCounter += months;
  if (monthCounter < 0 || monthCounter >= kMonthsInYear) {
    monthCounter -= months * kMonthsInYear;
    yearCounter += months;
  }
  CreateCalendar();
}

void CalendarPopup::CreateCalendar() {
  const int year = TimeUtils::NOW().Year() + yearCounter, month = monthCounter + 1;
  LogDebug(DateTime(year, month, 1).ToIso());
  HeaderLabel->SetText(fmt::format("{} {}", MonthName(month), year));
  // Labels past the month's end are blanked, or a shorter month would keep the last one's numbers.
  for (int day = 1; day <= std::ssize(DayLabels); ++day)
    DayLabels[day - 1]->SetText(day <= DateTime::DaysInMonth(year, month) ? std::to_string(day) : "");
}

void BuildCalendarPopup(Node& root) {
  constexpr int kMostDays = 31, kColumns = 7;
  constexpr float kPitch = 80;
  auto& popup = root.Add<QFPopupDefault>();
  auto& calendar = root.Add<CalendarPopup>();
  const kit::PopupCard card(popup, {640, 660});
  calendar.HeaderLabel = card.Title();
  card.CloseButton(ACTION(popup, OnClickButton_Close, true));
  for (int i = 0; i < kMostDays; ++i) {
    const int column = i % kColumns, row = i / kColumns;
    // Pushed in day order, since CreateCalendar finds a day at index day - 1. The first lands at
    // (-240, 200), the 31st at (-80, -120).
    calendar.DayLabels.push_back(kit::FreeText(card, Vec2(column - 3, 2.5f - row) * kPitch, kit::kHeading));
  }
  kit::RoundButton(card, kit::kBlue, {-80, -236}, "glyph_back", ACTION(calendar, previousMonth));
  kit::RoundButton(card, kit::kBlue, {80, -236}, "glyph_next", ACTION(calendar, nextMonth));
}

}  // namespace palvoro
