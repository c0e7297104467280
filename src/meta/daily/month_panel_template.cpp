#include "kit/kit.h"
#include "meta/daily/date_names.h"
#include "meta/daily/month_panel.h"

namespace palvoro {
namespace {

constexpr int kMilestoneSlots = 5;
constexpr float kDayPitch = 90;
constexpr Vec2 kDaySize{80, 74};
constexpr float kWeeksHeight = 492;

// A place on the bar, with the reward above it and the number of wins below.
KXCalenderRewardSlot& BuildMilestone(Node& bar) {
  Node& pin = bar.AddChild("Milestone");
  auto& slot = pin.Add<KXCalenderRewardSlot>();
  slot.rewardClearColor = kit::kGo.top;
  slot.rewardDefaultColor = kit::kTrack;
  pin.Add<ColorBox>(Vec2(4, 26), kit::kCard);
  slot.rewardBG = kit::Image(pin, "circle", {0, 46}, {60, 60});
  kit::Image(*slot.rewardBG, "circle", {}, {49, 49});
  slot.rewardObject = kit::Image(*slot.rewardBG, "", {}, {42, 42});
  slot.amountLb = kit::FreeText(pin, {0, -30}, kit::kSmall.In(kit::kSoftInk));
  return slot;
}

void BuildWinBar(KXCalederItems& panel, Node& root, float y) {
  const kit::BarParts bar = kit::Bar(root, {36, y}, {500, 26}, kit::kSun);
  panel.progressBar = bar.bar;
  for (int i = 0; i < kMilestoneSlots; ++i) panel.calenderSlots.push_back(BuildMilestone(bar.node));
  kit::Image(root, "item_star", {-270, y + 28}, {76, 76});
  panel.progressBGLb = kit::FreeText(root, {-270, y - 30}, kit::kSmall);
}

}  // namespace

void BuildCallendarItems(Node& root) {
  auto& panel = root.Add<KXCalederItems>();
  kit::Card(root, {}, {688, 790});
  const kit::Tag title = kit::Ribbon(root, {0, 392}, 400, "", kit::kCream);
  panel.monthTitleLb = title.label;
  panel.monthTitleSprite = kit::Image(title.node, "", {0, 7}, {180, 79});
  BuildWinBar(panel, root, 250);

  for (int weekday = 0; weekday < kDaysInWeek; ++weekday)
    kit::Text(root, {(weekday - kDaysInWeek / 2) * kDayPitch, 168}, {kDaySize.x, 36},
              kit::kSmall.In(weekday == 0 ? kSundayColor : kit::kSoftInk))
        .SetText(ShortWeekdayName(weekday));
  panel.startPoint = root.AddChild("Days", {0, 144 - kWeeksHeight / 2});
}

void BuildCalenderTable(Node& root) {
  auto& days = root.Add<KXCalenderTable>();
  days.height = kWeeksHeight;
  days.table = root.AddChild("Weeks").Add<GridLayout>(Vec2(kDayPitch, 0), kDaysInWeek, Pivot::Top);
}

void BuildCalenderdays(Node& root) {
  auto& cell = root.Add<KXCalenderdays>();
  const auto button = kit::TapArea(root, {}, kDaySize + Vec2(8, 8), ACTION(cell, OnClickDaily));
  cell.root = button.node;

  const auto frame = [&](Color color) -> Node& {
    Node& rim = kit::Plate(button.face, {}, kDaySize + Vec2(14, 14), color, 16);
    kit::Plate(rim, {}, kDaySize + Vec2(4, 4), kit::kCard, 16);
    return kit::Hidden(rim);
  };
  cell.selectLine = frame(kit::kInk);
  cell.selectDailyLine = frame(kit::kSun.body);
  cell.plate = kit::Plate(button.face, {}, kDaySize, kit::kWell, 16);
  cell.dayLb = kit::FreeText(button.face, {0, 6}, kit::kHeading.Sized(32));
  for (const auto difficulty : kDailyDifficulties)
    cell.stars[difficulty] =
        kit::Image(button.face, "star_on", {(static_cast<int>(difficulty) - 1) * 24.0f, -23}, {26, 26})
            .GetNode();
}

}  // namespace palvoro
