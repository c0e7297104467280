// The body of the calendar: the month's name, the bar of its wins with the milestones along it, and its days.
#pragma once

#include "core/events/game_event_handler.h"
#include "core/time/date_time.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "meta/daily/daily_rules.h"

namespace palvoro {

inline constexpr Color kSundayColor = Color::Rgb(0xED6060);
inline constexpr int kDaysInWeek = 7;

// One day, with a star for each difficulty won on it. A tap selects it, unless it is still to come.
class KXCalenderdays : public Component {
 public:
  Handle<Node> root;
  Handle<Sprite> plate;
  Handle<Label> dayLb;
  PerDifficulty<Handle<Node>> stars;
  Handle<Node> selectLine;
  Handle<Node> selectDailyLine;  // the frame of today

  // A cell outside the month keeps its place in the grid, unseen.
  void SetActivated(bool activated) { root->SetActive(activated); }
  void Setup(const DateTime& newDate);
  void UpdateUI();
  void ShowSelected(bool selected);
  bool IsCleared(E_DailyPuzzleDifficulty difficulty) const;
  // 0 outside the month.
  int GetDay() const { return date ? date->Day() : 0; }

  void OnClickDaily();

 private:
  // Sends UpdateCalenderUI and UpdateCalenderDayUI.
  void CheckUI();
  bool IsToday() const;
  bool IsStillToCome() const;
  bool IsWeekend() const { return date->DayOfWeek() == 0; }

  std::optional<DateTime> date;
};

// The days, in weeks that begin on Sunday.
class KXCalenderTable : public GameEventHandler {
 public:
  static constexpr int kMostWeeks = 6;

  Handle<GridLayout> table;
  float height = 0;  // which the month's weeks share
  int month = 1;

  void SetUpCalenderTable();
  void HandleGameEvent(GameEvent& ge) override;

 private:
  void CreateCalendar();
  void UpdateCalendarDayUI(int day);

  std::vector<Handle<KXCalenderdays>> objArr;
};

// A milestone: its reward, and the wins that it takes.
class KXCalenderRewardSlot : public Component {
 public:
  Handle<Sprite> rewardObject;
  Handle<Sprite> rewardBG;
  Handle<Label> amountLb;
  Color rewardClearColor;
  Color rewardDefaultColor;

  void Setup(const MilestoneRow& row, bool cleared);
};

class KXCalederItems : public Component {
 public:
  // The months' pictures are in English; the other languages get the label.
  Handle<Sprite> monthTitleSprite;
  Handle<Label> monthTitleLb;
  Handle<Node> startPoint;  // of the days
  std::vector<Handle<KXCalenderRewardSlot>> calenderSlots;
  Handle<ProgressBar> progressBar;
  Handle<Label> progressBGLb;

  void Setup(int month);

 private:
  void ShowTitle(int month);
  void ShowMilestones(int month);
};

void BuildCallendarItems(Node& root);
void BuildCalenderTable(Node& root);
void BuildCalenderdays(Node& root);

}  // namespace palvoro
