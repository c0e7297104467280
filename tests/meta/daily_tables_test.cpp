// The quests, the daily gifts and the milestones on small tables, gaps in them included.
#include <gmock/gmock.h>

#include "core/loading/load_manager.h"
#include "core/popup/popup_manager.h"
#include "core/time/time_utils.h"
#include "meta/daily/month_panel.h"
#include "meta/daily_reward/popup_daily_reward.h"
#include "meta/quests/popup_quest.h"
#include "meta/quests/quest_manager.h"
#include "meta/quests/quest_progress.h"
#include "player/user_data_manager.h"
#include "support/game_fixture.h"
#include "support/table_override.h"

namespace palvoro {
namespace {

using testing::ElementsAre;

class DailyTablesTest : public GameFixture {
 protected:
  using enum E_QuestType;

  // LoadTableWith gives an error or nothing, so an empty result means the rows were accepted.
  void UseSheet(ScriptableList table, const std::string& sheet, const std::string& rows) {
    ASSERT_EQ(LoadTableWith(table, {{sheet, rows}}), std::nullopt);
  }
  void UseDailyQuests(const std::string& rows) {
    UseSheet(ScriptableList::DT_KX_Quest, "dailyquest.tsv",
             "idx|quest_type|need_count|min_stage|max_stage\n" + rows);
  }
  // The day is set before the popup opens, because the popup offers the rows whose gidx is the
  // current day: with day 1, the row 1|1|5|1 is offered and 2|1|5|1 is not.
  QFPopupDailyReward& OpenGifts(const std::string& rows) {
    UseSheet(ScriptableList::DT_KX_Dailyreward, "dailyreward_list.tsv", "gidx|type|v1|rarity\n" + rows);
    Player().SetDailyRewardNum(1);
    return Open<QFPopupDailyReward>(E_PopupPrefab::QF_4001_0_Popup_DayReward);
  }
  template <class Popup>
  Popup& Open(E_PopupPrefab prefab) {
    Popup& popup = *LoadPopup<Popup>(prefab, false);
    // The event is sent after loading, since a popup that does not exist yet could not hear it.
    // Two frames then let it build its content before a test taps.
    SendGameEvent(GameEventType::EnterInit);
    RunFrames(2);
    return popup;
  }
  static QuestManager& Manager() { return QuestManager::Instance(); }
};

TEST_F(DailyTablesTest, TheDailyQuestChangesEveryDayAmongThoseNotOutgrown) {
  // At stage 10 the first quest is outgrown, as its range ends at 5. The second is drawn although
  // its range begins at 50, so only the upper end counts. Today's quest is left out of the draw,
  // which makes 2 and 3 take turns.
  UseDailyQuests("1|1|1|1|5\n2|1|1|50|99\n3|2|1|1|99\n");
  Player().SetLastStage(10);
  Player().SetTodayDailyQuest({.idx = 3});
  for (const int expected : {2, 3, 2}) {
    Manager().SetNewDailyQuest();
    EXPECT_EQ(Player().TodayDailyQuest()->idx, expected);
  }

  // With nothing to draw, the old quest starts over.
  Manager().UpdateDailyQuestData(E_DailyQuestType::CorrectBonus, 1);
  EXPECT_FALSE(CanCollectDailyQuest());
  // Quest 2 is about advertisements, so the bonus word before did not move it, and one
  // advertisement meets its need of 1.
  Manager().UpdateDailyQuestData(E_DailyQuestType::WatchAd, 1);
  EXPECT_TRUE(CanCollectDailyQuest());
  // Stage 100 is past the upper end of all three rows. Quest 2 stays, but its progress is wiped,
  // so it can no longer be collected.
  Player().SetLastStage(100);
  Manager().SetNewDailyQuest();
  EXPECT_EQ(Player().TodayDailyQuest()->idx, 2);
  EXPECT_FALSE(CanCollectDailyQuest());
}

TEST_F(DailyTablesTest, LaddersAreListedByProgressWithFinishedOnesLast) {
  UseSheet(ScriptableList::DT_KX_Quest, "Achievement.tsv",
           "gidx|quest_type|order_idx|need_count\n1|1|1|10\n2|2|1|10\n3|3|1|10\n4|4|1|10\n");
  // Ladder 3 leads with 9 of 10. Ladders 1 and 2 are level at 5, and the later one is listed
  // first. Ladder 4 has the highest count, 50, but is past its only step and therefore goes last.
  Player().SetQuestDataDict(StageClear, 1, 1, 5, false);
  Player().SetQuestDataDict(ContinuityGame, 2, 1, 5, false);
  Player().SetQuestDataDict(PlayTime, 3, 1, 9, false);
  Player().SetQuestDataDict(HadDevozSkin, 4, 2, 50, true);
  std::vector<int> order;
  for (const QuestStepRow* step : StepsByProgress()) order.push_back(step->gidx);
  EXPECT_THAT(order, ElementsAre(3, 2, 1, 4));
}

TEST_F(DailyTablesTest, AMissingSkinOrDailyQuestDoesNotHoldUpTheLadder) {
  // The first step rewards a skin that does not exist, 9999, and the second gives 25 gold.
  // Collecting the first must move the ladder on, or the gold could never be reached.
  UseSheet(ScriptableList::DT_KX_Quest, "Achievement.tsv",
           "gidx|quest_type|order_idx|caption_id|need_count|reward_type|reward_v1|reward_v2\n"
           "1|1|1|quest_stage|1|5|1|9999\n1|1|2|quest_stage|2|1|25|0\n");
  // With no daily quest for today, the update that follows must do nothing and must not fail.
  Player().CurrentRecord()->todayQuest.reset();
  Manager().UpdateDailyQuestData(E_DailyQuestType::WatchAd, 1);
  Manager().UpdateQuestData(StageClear, 2);
  const int gold = Player().GetGold();
  const size_t skins = Player().GetSkinData()[E_SkinState::CharOne].size();

  Open<KXPopupQuest>(E_PopupPrefab::QF_4018_0_Popup_Quest);
  // The two actions differ by a few letters and belong to different buttons. This one cannot be
  // tapped while there is no daily quest.
  EXPECT_FALSE(Tap("OnClickRecieveBtn"));
  // Two cleared stages meet both needs, 1 and 2, so two taps succeed in turn and a third finds the
  // ladder finished.
  EXPECT_TRUE(Tap("OnClickReviceBtn"));
  EXPECT_TRUE(Tap("OnClickReviceBtn"));
  EXPECT_FALSE(Tap("OnClickReviceBtn"));
  EXPECT_EQ(Player().GetSkinData()[E_SkinState::CharOne].size(), skins);
  EXPECT_EQ(Player().GetGold(), gold + 25);
}

TEST_F(DailyTablesTest, FewerGiftsMeanFewerBoxes) {
  // A single gift takes the middle box, and two gifts take the outer ones.
  const std::pair<std::string, std::vector<bool>> cases[] = {{"1|1|5|1\n", {false, true, false}},
                                                             {"1|1|5|1\n1|2|1|1\n", {true, false, true}}};
  for (const auto& [rows, expected] : cases) {
    std::vector<bool> shown;
    for (const auto& box : OpenGifts(rows).boxes) shown.push_back(box.gift->GetNode().ActiveSelf());
    EXPECT_EQ(shown, expected);
    // Closes this round's popup so that the next one starts with fresh boxes.
    PopupManager::Instance().ClosePopup_All();
  }
}

TEST_F(DailyTablesTest, ClosingTheGiftBeforeItsCoinsFlyStillAnnouncesTheGold) {
  OpenGifts("1|1|5|1\n");
  // The spy starts after the popup has opened, so only events from the tap onwards are counted.
  // Closing at once must neither lose the announcement nor repeat it.
  const EventSpy& spy = Spy({GameEventType::UpdateGold});
  ASSERT_TRUE(Tap("OnClickGiftTwo"));
  ASSERT_TRUE(Tap("OnClickClose"));
  Wait(0.5);
  EXPECT_EQ(spy.Count(GameEventType::UpdateGold), 1);
}

TEST_F(DailyTablesTest, ADayWithoutGiftsGrantsNothingAndIsPassed) {
  // The sheet has gifts for day 2 only, while the player is on day 1. Opening a box gives nothing,
  // yet the day moves on to 2, so a gap in the table cannot hold the player there.
  OpenGifts("2|1|5|1\n");
  const int gold = Player().GetGold();
  ASSERT_TRUE(Tap("OnClickGiftOne"));
  Wait(4);
  EXPECT_EQ(Player().GetGold(), gold);
  EXPECT_EQ(Player().DailyRewardNum(), 2);
  EXPECT_FALSE(Tap("OnClickADContinue")) << "no advertisement for a box that would be empty";
}

TEST_F(DailyTablesTest, AMonthWithFewerMilestonesHidesTheSpareSlots) {
  // The row is written for the month the clock shows, so that the panel finds it on any date.
  const int month = TimeUtils::NOW().Month();
  UseSheet(ScriptableList::DT_KX_DailyPuzzle, "reward_list.tsv",
           fmt::format("idx|gidx|sub_idx|need_starct\n1|{}|1|5\n", month));
  auto& panel = *LoadItem<KXCalederItems>(E_PrefabName::CallendarItems, Instantiate("Screen", [](Node&) {}));
  panel.Setup(month);
  // One row leaves one slot; the spare ones are hidden and so do not appear in the search.
  EXPECT_EQ(panel.GetNode().GetAllInChildren<KXCalenderRewardSlot>().size(), 1u);
}

}  // namespace
}  // namespace palvoro
