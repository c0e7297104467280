// A game that ends during a stage's clear, before the passport has opened the next stage: the next start
// opens it, or the lobby would offer the cleared stage again and again, and never go on.
#include "platform/sqlite/database.h"
#include "player/user_data_manager.h"
#include "support/scenario.h"

namespace palvoro {
namespace {

class InterruptedClear : public Scenario {
 protected:
  static int QuestCount(E_QuestType type) { return Player().GetQuestDataDict()[type].curValue; }
};

TEST_F(InterruptedClear, TheNextStageIsOpenAfterAQuitDuringTheClear) {
  for (const double after : {0.1, 0.4, 0.8, 1.5}) {
    options.dataDir = NewTempFolder();
    StartInLobby(5);
    Tap("OnClickLevel");
    ClearStage();
    Wait(after);
    const bool cleared = Player().IsClearStage(5);
    Quit();

    Start();
    WaitForScreen("Lobby");
    EXPECT_EQ(Player().LastStage(), cleared ? 6 : 5) << after;
    EXPECT_EQ(Player().IsClearStage(5), cleared) << after;
    ClosePopups();
    Tap("OnClickLevel");
    EXPECT_EQ(WaitForBoard().stage, cleared ? 6 : 5) << after;
    Kill();
  }
}

TEST_F(InterruptedClear, WhatAFirstClearEarnsIsPaidOnceAfterAKillBeforeTheResult) {
  struct Award {
    int stage;
    int stampGold;
    int theme;
  };
  constexpr int kLastStage = 300;
  // The stamps of stages 5 and 300 pay 30 and 60 gold; clearing stage 20 earns the second theme. The last
  // stage has no stage to open after it, and its stamp is still owed.
  for (const auto& [stage, stampGold, theme] : {Award{5, 30, 0}, Award{20, 0, 1}, Award{kLastStage, 60, 0}}) {
    options.dataDir = NewTempFolder();
    StartInLobby(stage);
    const int gold = Player().GetGold();
    const int themes = QuestCount(E_QuestType::HadTheme);
    const int furthest = std::min(stage + 1, kLastStage);
    Tap("OnClickLevel");
    ClearStage();
    WaitUntil([&] { return Player().IsClearStage(stage); }, "the clear");
    ASSERT_EQ(Player().LastStage(), stage);
    Game().Pause();  // saves, as a game sent to the background does
    Kill();

    for (int start = 0; start < 2; ++start) {
      Start();
      WaitForScreen("Lobby");
      EXPECT_EQ(Player().LastStage(), furthest) << stage;
      EXPECT_EQ(Player().GetGold(), gold + stampGold) << stage << " start " << start;
      EXPECT_EQ(Player().CurThemeIdx(), theme) << stage;
      EXPECT_EQ(QuestCount(E_QuestType::StageClear), furthest) << stage;
      EXPECT_EQ(QuestCount(E_QuestType::HadTheme), themes + (theme > 0 ? 1 : 0)) << stage;
      Kill();
    }
    // Nor does playing the stage again pay it; the result of a replay of a stage without a mission, a coin
    // word or an advertisement pays no gold at all.
    Start();
    WaitForScreen("Lobby");
    ClosePopups();
    Tap("OnClickStageList");
    WaitForScreen("StageList");
    Wait(1);
    TapLabel(std::to_string(stage));
    ASSERT_EQ(WaitForBoard().stage, stage);
    ClearStage();
    WaitForResult();
    EXPECT_EQ(Player().GetGold(), gold + stampGold) << stage << " replayed";
    Kill();
  }
}

TEST_F(InterruptedClear, AKillBetweenTheStampsGoldAndTheProgressIsNeverLeftHalfStored) {
  StartInLobby(5);
  const int gold = Player().GetGold();
  Tap("OnClickLevel");
  ClearStage();
  WaitUntil([&] { return Player().IsClearStage(5); }, "the clear");
  Game().Pause();  // saves the clear, as a game sent to the background does
  Game().Resume();
  // From here the progress cannot be stored, as if the game were killed before that write: the stamp's
  // gold, which comes first, may be stored only along with it.
  const auto preferences = options.dataDir / "preferences.db";
  platform::Database(preferences)
      .Run(
          "CREATE TRIGGER kill BEFORE INSERT ON preferences WHEN NEW.key LIKE '%TotalUserData' "
          "BEGIN SELECT RAISE(ABORT, 'killed'); END");
  WaitUntil([&] { return Player().GetGold() != gold; }, "the stamp's gold");
  ASSERT_EQ(Player().GetGold(), gold + 30);
  Wait(1);
  Kill();
  platform::Database(preferences).Run("DROP TRIGGER kill");

  for (int start = 0; start < 2; ++start) {
    Start();
    WaitForScreen("Lobby");
    EXPECT_EQ(Player().GetGold(), gold + 30) << "start " << start;
    EXPECT_EQ(Player().LastStage(), 6);
    Kill();
  }
}

TEST_F(InterruptedClear, ALastStageThatStagesWereAddedAfterOpensTheNextWithoutPayingItsStampAgain) {
  // As the result leaves the last stage: cleared, its stars recorded and its stamp paid.
  StartInLobby(5, [] {
    Player().SetClearStageList(5);
    Player().SetStarCount(3, 5);
    Player().AddItemType(E_ItemType::Gold, 100, true, false);
  });
  EXPECT_EQ(Player().LastStage(), 6);
  EXPECT_EQ(Player().GetGold(), 100);
  EXPECT_EQ(QuestCount(E_QuestType::StageClear), 6);
}

}  // namespace
}  // namespace palvoro
