/*
 * Plays a daily quest and a whole quest ladder from the first alarm to the last collected reward.
 * Progress comes from bonus words dragged on the board or is written straight into the quest data
 * before the lobby opens. The outcome is read twice: from buttons, labels and the alarm while the
 * game runs, then from the player's data after a kill and a new start. The gold to expect is
 * therefore worked out before the first reward is collected.
 */
#include "lobby/top_bar/common_ui.h"
#include "meta/quests/quest_manager.h"
#include "meta/quests/quest_progress.h"
#include "player/user_data_manager.h"
#include "support/stage_scenario.h"

namespace palvoro {
namespace {

using namespace std::chrono_literals;

class Quests : public StageScenario {
 protected:
  void OpenQuests() {
    Tap("OnClickArchieveMent");
    WaitForPopup("Quest");
    Wait(0.5);
  }
  static bool RedDot() { return KXCommonUI::Instance().achievementsAlarm->ActiveSelf(); }
};

TEST_F(Quests, TheDailyQuestIsPlayedCollectedOnceAndReplacedTheNextDay) {
  StartOnStage(12);
  const DailyQuestRow findBonusWords = *DT_KX_Quest::GetQuestDailyData().begin()->second.at(1);
  ASSERT_EQ(findBonusWords.quest_type, static_cast<int>(E_DailyQuestType::CorrectBonus));
  Player().SetTodayDailyQuest(findBonusWords);
  // The alarm is checked before the drag, so with a need of 3 it must be dark at 0, 1 and 2 words
  // and light up after the third.
  for (int i = 0; i < findBonusWords.need_count; ++i) {
    EXPECT_FALSE(RedDot());
    DragBonusWord();
    Wait(kFlightSeconds);
  }
  EXPECT_TRUE(RedDot());

  const int gold = Player().GetGold() + findBonusWords.reward_coin;
  OpenQuests();
  Shot("quests_daily");
  Tap("OnClickRecieveBtn");
  EXPECT_FALSE(HasButton("OnClickRecieveBtn"));
  EXPECT_FALSE(RedDot());

  // Closed before the first coin has landed.
  Back();
  Wait(0.25);
  EXPECT_EQ(KXCommonUI::Instance().btnGold.goldTextLb->Text(), std::to_string(gold));
  DragAnAnswer();

  Kill();
  Start();
  WaitForScreen("Lobby");
  EXPECT_TRUE(Player().DailyQuestClear());
  EXPECT_GE(Player().GetGold(), gold);

  Quit();
  // The clock moves while the game is closed, so the new day is met at launch.
  options.now += 24h;
  Start();
  WaitForScreen("Lobby");
  EXPECT_NE(Player().TodayDailyQuest()->idx, findBonusWords.idx);
  EXPECT_FALSE(Player().DailyQuestClear());
  EXPECT_EQ(DailyQuestCount(), 0);
}

TEST_F(Quests, AWholeLadderIsCollectedStepByStep) {
  // 1600 lies beyond the last goal of 1500, so all five steps can be collected in a row without
  // further play.
  StartInLobby(12, [] { QuestManager::Instance().UpdateQuestData(E_QuestType::CorrectWord, 1600); });
  EXPECT_TRUE(RedDot());
  const int gold = Player().GetGold() + 20 + 30 + 120;
  OpenQuests();
  for (const int goal : {25, 100, 300, 700, 1500}) {
    WaitForLabel(fmt::format("1600/{}", goal));
    if (goal == 300) Shot("quests_ladder");
    Tap("OnClickReviceBtn");
  }
  // The finished ladder shows its count held at the goal, 1500, not the 1600 that was reached.
  EXPECT_TRUE(HasLabel("1500/1500"));
  EXPECT_FALSE(HasButton("OnClickReviceBtn"));
  ExpectNoOverflow();
  Wait(1);
  Shot("quests_done");

  Kill();
  Start();
  WaitForScreen("Lobby");
  EXPECT_FALSE(RedDot());
  EXPECT_EQ(Player().GetGold(), gold);
  EXPECT_TRUE(Player().IsHadSkin(E_SkinState::CharOne, 13));
  EXPECT_TRUE(Player().IsHadSkin(E_SkinState::CharTwo, 19));
  EXPECT_EQ(Player().GetQuestDataDict()[E_QuestType::HadDevozSkin].curValue, 1);
}

}  // namespace
}  // namespace palvoro
