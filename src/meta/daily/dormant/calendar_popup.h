// A plain list of a month's days that can be leafed through. Nothing opens it.
#pragma once

#include "engine/ui/label.h"

namespace palvoro {

class CalendarPopup : public Component {
 public:
  static constexpr int kMonthsInYear = 12;

  std::vector<Handle<Label>> DayLabels;  // from the 1st on, whatever its weekday
  Handle<Label> HeaderLabel;

  void OnStart() override;
  void nextMonth() { Leaf(1); }
  void previousMonth() { Leaf(-1); }

 private:
  void Leaf(int months);
  void CreateCalendar();

  int monthCounter = 0;  // 0 is January
  int yearCounter = 0;   // from the present year
};

void BuildCalendarPopup(Node& root);

}  // namespace palvoro
