/*
 * Plays stages in the running game through taps and drags, and checks both the screen and the
 * saved progress. Story and daily puzzles are entered by sending their event to a stage screen
 * that is already open. Animations take time, so the waits before a check or a screenshot are part
 * of each test.
 */
#include "core/events/game_event_subject.h"
#include "core/time/time_utils.h"
#include "player/user_data_manager.h"
#include "puzzle/answers/answer_slot_grid.h"
#include "puzzle/logic/logic_manager.h"
#include "support/stage_scenario.h"

namespace palvoro {
namespace {

class BoardScenario : public StageScenario {
 protected:
  // Plays something else on the screen that is open.
  void Reenter(GameEventType entry, int stage) {
    // The open stage is put away first, then the event starts the new one on the same screen.
    PlayScreen().PrepareNextStage();
    SendGameEvent(entry, stage);
    Wait(2);
  }
};

TEST_F(BoardScenario, HintsShowAndFoundWordsOpenTheirRows) {
  StartOnStage(33, [] {
    SetBalance(E_ItemType::Magnifying, 1);
    SetBalance(E_ItemType::Light, 1);
  });
  const std::string answer = DragAnAnswer();
  // Short enough to catch the letters in flight; the row is checked only after the flight is over.
  Wait(0.15);
  Shot("board_flight");
  Wait(kFlightSeconds);
  EXPECT_TRUE(Logic().answerSlotGrids.at(answer)->openGrid);

  Tap("OnClick_TileHint");
  Tap("OnClick_AnswerHint");
  auto floor = WaitForBoard().tiles;
  // Keeps the bottom row, from left to right, so the first three tiles are neighbours that one
  // drag can join.
  std::erase_if(floor, [](const probe::Tile& tile) { return tile.row > 0; });
  std::ranges::sort(floor, {}, &probe::Tile::col);
  Game().Down(floor.at(0).point);
  // Jumps straight to the third tile; the one in between must be picked up too.
  Game().Move(floor.at(2).point);
  Wait(1);
  Shot("board_drag");
  EXPECT_EQ(Logic().Answer(), floor[0].letter + floor[1].letter + floor[2].letter);
  // Each hint started with a balance of one, so a sum of zero shows that both taps were paid for.
  EXPECT_EQ(Player().GetMagniHint() + Player().GetLightHint(), 0);
}

TEST_F(BoardScenario, AStoryStageIsPlayedInItsSentence) {
  StartOnStage(12);
  Reenter(GameEventType::StoryGameEnterInit, 1);
  const std::string answer = DragAnAnswer();
  Wait(kFlightSeconds);
  SendGameEvent(GameEventType::CRY_THUNDER);
  Wait(1);
  Shot("board_story");
  EXPECT_TRUE(HasButton("OnClickButton")) << answer << " can be looked up";
  ExpectNoOverflow();

  ClearStage();
  WaitUntil([] { return Logic().GameClear(); });
  Wait(0.5);
  // The story was entered from stage 12, which must not count as cleared by it.
  EXPECT_FALSE(Player().IsClearStage(12));
}

TEST_F(BoardScenario, TheHardestDailyPuzzleFitsAndItsWinGoesToItsOwnDay) {
  using namespace std::chrono;
  options.now = sys_days(2026y / March / 31) + 12h;
  StartOnStage(30, [] { Player().SetRemoveAdState(true); });
  // Kept from before the absence: from noon on 31 March, 24 hours lead to 1 April, but the win
  // belongs to this day.
  const DateTime now = TimeUtils::NOW();
  // Sets by hand the day, difficulty and mode that the daily puzzle is started with, as the
  // calendar is not opened here.
  Player().AddDailyStage(true, now.Year(), now.Month(), now.Day());
  Logic().IsDailyChooseDay = UserDataManager::DayKey(now.Year(), now.Month(), now.Day());
  Logic().curDailyStageDay = now.Day();
  Logic().DailyChooseDifficulty = E_DailyPuzzleDifficulty::Hard;
  Logic().setDailyPuzzle(true);
  Reenter(GameEventType::MainGameEnterInit, -1);
  DragAnAnswer();
  Wait(2.5);
  Shot("board_daily");
  ExpectNoOverflow();

  StayAway(24 * 3600);  // into the next month
  ClearStage();
  WaitUntil([] { return Logic().GameClear(); });
  EXPECT_TRUE(Player().IsClearDailyStage(now.Year(), now.Month(), now.Day(), E_DailyPuzzleDifficulty::Hard));
}

TEST_F(BoardScenario, AClearSurvivesAKillOnceItsResultShows) {
  StartOnStage(30, [] { Player().SetRemoveAdState(true); });
  DragBonusWord();
  ClearStage();
  // The kill must wait for both: the clear alone does not show that the stage's bonus words have
  // been settled. Their total still has to be 1 after the restart.
  WaitUntil([] { return Logic().GameClear() && Player().GetBonusWordList(30).empty(); }, "the result");
  Kill();
  Start();
  WaitForScreen("Lobby");
  EXPECT_TRUE(Player().IsClearStage(30));
  EXPECT_EQ(Player().BonusWordCount(), 1);
}

TEST_F(BoardScenario, TheBackKeyLeavesAStageWithoutWords) {
  StartOnStage(12);
  Reenter(GameEventType::MainGameEnterInit, 9999);
  EXPECT_THAT(probe::CurrentBoard().tiles, testing::IsEmpty());
  Back();
  Tap("OnClickOneBtn");
  WaitForScreen("Lobby");
}

}  // namespace
}  // namespace palvoro
