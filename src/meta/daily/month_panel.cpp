/*
 * Fills the calendar for one month: title, win bar, milestones and day cells.
 * KXCalederItems::Setup loads the table, which creates its cells and gives each day a date. A
 * selected cell stores its day in the player's data and sends two events; the table answers
 * UpdateCalenderDayUI by redrawing its dated cells. Wins and received milestones are read from the
 * player's data.
 */
#include "meta/daily/month_panel.h"

#include "core/game/language.h"
#include "core/loading/load_manager.h"
#include "core/sound/play_sound.h"
#include "core/time/time_utils.h"
#include "kit/palette.h"
#include "meta/daily/date_names.h"
#include "player/records/record_rules.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

constexpr float kComingDayAlpha = 0.42f;

// Capped at the goal: 40 wins give 0.5, and 93 give 1.
float ShareOfGoal(int wins) { return static_cast<float>(std::min(wins, kMonthlyWinGoal)) / kMonthlyWinGoal; }

// The result is dereferenced at once, so GetDailyStage must return a record when its last argument
// is true.
UserData::DailyStage& RecordOf(const DateTime& date) {
  return *Player().GetDailyStage(date.Year(), date.Month(), date.Day(), true);
}

}  // namespace

void KXCalenderdays::Setup(const DateTime& newDate) {
  // Must come first, since the checks below dereference date.
  date = newDate;
  SetActivated(true);
  UpdateUI();
  // Restores the selection for the day stored in the player's data, as if it had been tapped, but
  // without the click sound.
  if (Player().CurDailyPuzzlePlayingDay() == GetDay()) CheckUI();
}

bool KXCalenderdays::IsToday() const { return date->IsSameDay(TimeUtils::NOW()); }
// The date stands at midnight, so today has already begun and does not count as still to come.
bool KXCalenderdays::IsStillToCome() const { return TimeUtils::NOW() < *date; }

void KXCalenderdays::UpdateUI() {
  const bool playedLast =
      Player().LastPlayedDailyStage() == UserDataManager::DayKey(date->Year(), date->Month(), date->Day());
  // Today's colours win over those of the day last played, and these over Sunday's.
  if (IsToday()) {
    plate->color = Logic().GetUIColorByTheme();
    dayLb->color = kWhite;
  } else if (playedLast) {
    plate->color = Logic().GetSlotColorByTheme();
    dayLb->color = Logic().GetBgColorByTheme();
  } else {
    plate->color = kit::kWell;
    dayLb->color = IsWeekend() ? kSundayColor : kit::kInk;
  }
  dayLb->SetText(std::to_string(GetDay()));
  root->alpha = IsStillToCome() ? kComingDayAlpha : 1;
  for (const auto difficulty : kDailyDifficulties) stars[difficulty]->SetActive(IsCleared(difficulty));
}

bool KXCalenderdays::IsCleared(E_DailyPuzzleDifficulty difficulty) const {
  return date && Contains(RecordOf(*date).clearedList, difficulty);
}

void KXCalenderdays::ShowSelected(bool selected) {
  selectLine->SetActive(selected && !IsToday());
  selectDailyLine->SetActive(selected && IsToday());
}

void KXCalenderdays::OnClickDaily() {
  PlayClick();
  CheckUI();
}

void KXCalenderdays::CheckUI() {
  if (IsStillToCome()) return;
  Player().SetCurDailyPuzzlePlayingDay(GetDay());
  const bool isSelected = RecordOf(*date).isSelected;
  // Only days before today can need an ad, and not once their record is selected.
  const bool needAd = *date < TimeUtils::NOW().Date() && !isSelected;
  SendGameEvent(GameEventType::UpdateCalenderUI, date->Year(), date->Month(), GetDay(), isSelected, needAd,
                IsWeekend());
  SendGameEvent(GameEventType::UpdateCalenderDayUI, GetDay());
}

void KXCalenderTable::SetUpCalenderTable() {
  RegisterGameEvents({GameEventType::UpdateCalenderDayUI, GameEventType::RepositionCalenderTable});
  // Makes 42 cells up front, and a repeated call adds none. The longest reach is a lead of 6 plus
  // 31 days, or 37 cells. If a cell fails to load, the return keeps CreateCalendar from indexing
  // past the end.
  while (objArr.size() < kMostWeeks * kDaysInWeek) {
    auto* cell = LoadItem<KXCalenderdays>(E_PrefabName::Calenderdays, *table);
    if (!cell) return;
    cell->SetActivated(false);
    objArr.push_back(cell);
  }
  CreateCalendar();
}

void KXCalenderTable::CreateCalendar() {
  const DateTime first(TimeUtils::NOW().Year(), month, 1);
  const int days = DateTime::DaysInMonth(first.Year(), month), lead = first.DayOfWeek();
  // The lead cells stay hidden. If the 1st is a Wednesday, lead is 3 and the 1st goes into
  // objArr[3].
  for (int day = 0; day < days; ++day) objArr[lead + day]->Setup(first.AddDays(day));

  // Rounds up: 3 + 31 = 34 cells make 5 weeks, 6 + 31 = 37 make 6. With a height of 500, five
  // weeks get cells of 100 and the table's y becomes 200.
  const int weeks = (lead + days + kDaysInWeek - 1) / kDaysInWeek;
  table->cell.y = height / weeks;
  table->GetNode().position.y = (height - table->cell.y) / 2;
}

void KXCalenderTable::HandleGameEvent(GameEvent& ge) {
  if (ge.eventType == GameEventType::UpdateCalenderDayUI) UpdateCalendarDayUI(ge.ReadInt());
  if (ge.eventType == GameEventType::RepositionCalenderTable) table->RepositionLater();
}

void KXCalenderTable::UpdateCalendarDayUI(int day) {
  for (KXCalenderdays* cell : objArr) {
    // Cells without a date must be skipped, because UpdateUI dereferences it. A cell's Setup can
    // send this event before the later cells have their dates.
    if (cell->GetDay() == 0) continue;
    cell->ShowSelected(cell->GetDay() == day);
    cell->UpdateUI();
  }
}

void KXCalenderRewardSlot::Setup(const MilestoneRow& row, bool cleared) {
  rewardObject->SetPicture(row.reward_pic);
  amountLb->SetText(std::to_string(row.need_starct));
  rewardBG->color = cleared ? rewardClearColor : rewardDefaultColor;
}

void KXCalederItems::Setup(int month) {
  // A new month starts with no milestones received. This must precede ShowMilestones, or last
  // month's marks would show on the new ones.
  if (Player().DailyPuzzleRewardGroudIdx() != month) {
    Player().ClearDailyStageReward();
    Player().SetDailyPuzzleRewardGroudIdx(month);
  }
  ShowTitle(month);
  if (auto* days = LoadItem<KXCalenderTable>(E_PrefabName::CalenderTable, *startPoint)) {
    // Set before the table is built, which would otherwise lay out month 1.
    days->month = month;
    days->SetUpCalenderTable();
  }
  ShowMilestones(month);
  PlaySound(E_SESound::SE_gameplay_35);
}

// One of the two is emptied each time, so picture and label do not show together.
void KXCalederItems::ShowTitle(int month) {
  const bool english = InterfaceLanguage() == E_Language::EN;
  monthTitleSprite->SetPicture(english ? LogicManager::GetMonthSpriteNameByInt(month) : "");
  monthTitleLb->SetText(english ? "" : MonthName(month));
}

void KXCalederItems::ShowMilestones(int month) {
  const int wins = std::min(CountDailyWins(TimeUtils::NOW().Year(), month), kMonthlyWinGoal);
  progressBar->SetValue(ShareOfGoal(wins));
  progressBGLb->SetText(fmt::format("{}/{}", wins, kMonthlyWinGoal));

  const CustomList<MilestoneRow> rows = DT_KX_DailyPuzzle::GetDailyPuzzleRewardData(month);
  for (int i = 0; i < std::ssize(calenderSlots); ++i) {
    KXCalenderRewardSlot& slot = *calenderSlots[i];
    slot.SetActive(i < std::ssize(rows));
    // Slots without a row are hidden, and rows beyond the last slot are not shown.
    if (i >= std::ssize(rows)) continue;
    // Received milestones are recorded by sub_idx, so the rows must be numbered 1, 2, 3 in table
    // order for i + 1 to match.
    slot.Setup(*rows[i], Player().IsHadDailyStageReward(i + 1));
    // Measured from the bar's middle: 20 wins on a bar 400 wide give (0.25 - 0.5) * 400 = -100.
    slot.GetNode().position.x = (ShareOfGoal(rows[i]->need_starct) - 0.5f) * progressBar->foreground->size.x;
  }
}

}  // namespace palvoro
