/*
 * Builds the calendar's month panel, its grid of weeks and its single day cell as three separate
 * templates. They fit together only through shared measures: each builder asks CalenderPlan for
 * the layout of the screen, and the weekday names and the grid columns both step by kDayPitch.
 * Handles to the parts that change later are left in the component on the root.
 */
#include "kit/kit.h"
#include "meta/daily/calender_plan.h"
#include "meta/daily/date_names.h"
#include "meta/daily/month_panel.h"

namespace palvoro {
namespace {

constexpr int kMilestoneSlots = 5;
constexpr float kDayPitch = 90;
constexpr float kDayWidth = 80;
constexpr float kDayGap = 8;

// A number of wins on the bar, with its reward above it.
KXCalenderRewardSlot& BuildMilestone(Node& bar) {
  // No position is given here, so the slots all start at the same spot on the bar until something
  // places them.
  Node& pin = bar.AddChild("Milestone");
  auto& slot = pin.Add<KXCalenderRewardSlot>();
  slot.rewardClearColor = kit::kGo.top;
  slot.rewardDefaultColor = kit::kTrack;
  // Small enough that the two nearest milestones of a month stand apart.
  slot.rewardBG = kit::Image(pin, "circle", {0, 48}, {54, 54});
  // Leaves a ring of rewardBG showing, (54 - 44) / 2 = 5 wide.
  kit::Image(*slot.rewardBG, "circle", {}, {44, 44});
  slot.rewardObject = kit::Image(*slot.rewardBG, "", {}, {38, 38});
  slot.amountLb = kit::FreeText(pin, {}, kit::kSmall.OnScenery());
  return slot;
}

void BuildWinBar(KXCalederItems& panel, Node& root, float y) {
  const kit::BarParts bar = kit::Bar(root, {36, y}, {500, 30}, kit::kSun);
  panel.progressBar = bar.bar;
  for (int i = 0; i < kMilestoneSlots; ++i) panel.calenderSlots.push_back(BuildMilestone(bar.node));
  kit::Image(root, "item_star", {-270, y + 48}, {64, 64});
  panel.progressBGLb = kit::FreeText(root, {-270, y}, kit::kSmall);
}

}  // namespace

void BuildCallendarItems(Node& root) {
  auto& panel = root.Add<KXCalederItems>();
  const auto plan = CalenderPlan::ForScreen();
  kit::Card(root, {}, {688, plan.cardHeight});
  const kit::Tag title = kit::Ribbon(root, {0, plan.cardHeight / 2 - 3}, 400, "", kit::kCream);
  title.node.SetScale(plan.titleScale);
  panel.monthTitleLb = title.label;
  // Lettered as the English month pictures are.
  kit::SetLettering(title.label, kit::Lettering{46, FontWeight::Black, kit::kGo.body, kit::kGo.lip});
  panel.monthTitleSprite = kit::Image(title.node, "", {0, 7}, {180, 79});
  BuildWinBar(panel, root, plan.barY);

  // Weekday 0 is Sunday. The integer division puts the middle column at x 0, so seven days run
  // from -270 to 270.
  for (int weekday = 0; weekday < kDaysInWeek; ++weekday)
    kit::Text(root, {(weekday - kDaysInWeek / 2) * kDayPitch, plan.weekdaysY}, {kDayWidth, 36},
              kit::kSmall.In(weekday == 0 ? kSundayColor : kit::kSoftInk))
        .SetText(ShortWeekdayName(weekday));
  // The weeks hang from weeksTop, so half their height lower is the centre of their area.
  panel.startPoint = root.AddChild("Days", {0, plan.weeksTop - plan.weeksHeight / 2});
}

void BuildCalenderTable(Node& root) {
  auto& days = root.Add<KXCalenderTable>();
  days.height = CalenderPlan::ForScreen().weeksHeight;
  days.table = root.AddChild("Weeks").Add<GridLayout>(Vec2(kDayPitch, 0), kDaysInWeek, Pivot::Top);
}

void BuildCalenderdays(Node& root) {
  auto& cell = root.Add<KXCalenderdays>();
  // The height is one row's share of the weeks less the gap, so the longest month still fits.
  const Vec2 size(kDayWidth, CalenderPlan::ForScreen().weeksHeight / KXCalenderTable::kMostWeeks - kDayGap);
  // The touch area takes the gap back: rows meet without a dead strip, and columns stay 2 apart
  // (90 - 88).
  const auto button = kit::TapArea(root, {}, size + Vec2(kDayGap, kDayGap), ACTION(cell, OnClickDaily));
  cell.root = button.node;

  // The inner plate in the card's colour turns the rim into an outline: 2 of card around the day,
  // then 5 of colour, from (14 - 4) / 2. Hiding the rim hides both plates.
  const auto frame = [&](Color color) -> Node& {
    Node& rim = kit::Plate(button.face, {}, size + Vec2(14, 14), color, 16);
    kit::Plate(rim, {}, size + Vec2(4, 4), kit::kCard, 16);
    return kit::Hidden(rim);
  };
  cell.selectLine = frame(kit::kInk);
  cell.selectDailyLine = frame(kit::kSun.body);
  cell.plate = kit::Plate(button.face, {}, size, kit::kWell, 16);
  cell.dayLb = kit::FreeText(button.face, {0, 7}, kit::kHeading.Sized(32));
  // The difficulty's value gives the column: 0, 1 and 2 land at -24, 0 and 24. Half a star's
  // height, 13, above the plate's lower edge makes the star stand on that edge.
  for (const auto difficulty : kDailyDifficulties)
    cell.stars[difficulty] =
        kit::Image(button.face, "star_on", {(static_cast<int>(difficulty) - 1) * 24.0f, 13 - size.y / 2},
                   {26, 26})
            .GetNode();
}

}  // namespace palvoro
