/*
 * Leaves a stage by the back key, the map button or a closed game, and checks what stays behind.
 * Most tests open a stage, drag an answer or open a panel, ask to leave and confirm, then look at
 * the player's data or at the board when it is entered again. Daily puzzles and stories are
 * started on a play screen that is already open, by resetting it and sending the event that enters
 * them. What belongs to the abandoned stage must go, while daily puzzle data and paid balances
 * must stay.
 */
#include <gmock/gmock.h>

#include "core/common.h"
#include "core/tables/caption_table.h"
#include "core/tables/table_manager.h"
#include "core/time/time_utils.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "support/stage_scenario.h"

namespace palvoro {
namespace {

class QuitScenario : public StageScenario {
 protected:
  static constexpr int kStage = 8;

  // The screen asked for can be up while the play screen still exists, so both are waited for.
  // Checks made after this call then see a finished departure.
  void ConfirmAndWaitFor(std::string_view screen) {
    Tap("OnClickOneBtn");
    WaitForScreen(screen);
    WaitUntil([] { return !QFGameScene::Exists(); }, "the play screen to go");
  }
};

TEST_F(QuitScenario, TheQuestionCanBeDeclinedEitherWay) {
  StartOnStage(kStage);
  Back();
  Wait(0.5);
  Shot("quit_question");
  Tap("OnClickTwoBtn");
  DragAnAnswer();
  // The second round closes the question with the back key instead of its button. The drag that
  // follows shows that the board takes input again.
  Back();
  WaitForPopup("TwoBtn");
  Back();
  WaitForPopupToClose("TwoBtn");
  DragAnAnswer();
}

TEST_F(QuitScenario, QuittingForgetsTheStageButNotTheDailyPuzzle) {
  const std::string day = "20260101";
  StartOnStage(kStage);
  // Daily data is laid down beside the running stage before quitting, so that a reset reaching
  // beyond the stage's own key would show.
  Player().AddCorrectAnswer(QFCommon::DAILY_PUZZLE_KEY, "SUN");
  Player().SetStageHintDataSave(QFCommon::DAILY_PUZZLE_KEY, 1, 2);
  Player().SetCurDailyPuzzleStageList({Stage{.Word = "SUN"}});
  Player().SetDailyPuzzleStageByDay(day, E_DailyPuzzleDifficulty::Easy);
  // Counted before the drag: a board of 5 words has 4 left after it, and must offer 5 again once
  // the stage is reopened.
  const size_t words = WaitForBoard().unfound.size();
  const std::string found = DragAnAnswer();
  Back();
  ConfirmAndWaitFor("Lobby");

  EXPECT_FALSE(Player().IsHaveCorrectAnswer(kStage, found));
  EXPECT_TRUE(Player().IsHaveCorrectAnswer(QFCommon::DAILY_PUZZLE_KEY, "SUN"));
  EXPECT_THAT(Player().GetStageHintDataPos(QFCommon::DAILY_PUZZLE_KEY), testing::SizeIs(1));
  EXPECT_NE(Player().GetDailyPuzzleStageListByDay(day, E_DailyPuzzleDifficulty::Easy), nullptr);

  ClosePopups();
  TapPlay();
  EXPECT_EQ(WaitForBoard().unfound.size(), words);
}

// The card stops the game's clock: shown at once, it would hold the play screen half gone behind it.
TEST_F(QuitScenario, TheLobbysAdvertisementWaitsForThePlayScreenToGo) {
  StartOnStage(24);  // where the advertisements have begun
  Player().SetAdLaunchRate(TableManager::GetAdsTableData(E_AdsType::applaunch));
  Back();
  // Confirmed by hand, not through ConfirmAndWaitFor, because the advertisement has to be met
  // before the lobby is waited for.
  Tap("OnClickOneBtn");
  WaitUntil([this] { return HasButton("OnClickCloseAd"); }, "the advertisement");
  Wait(1);
  EXPECT_FALSE(QFGameScene::Exists());
  Tap("OnClickCloseAd");
  WaitForScreen("Lobby");
}

TEST_F(QuitScenario, LettersStillInTheAirCountForNothing) {
  StartOnStage(kStage);
  DragAnAnswer();
  Back();
  ConfirmAndWaitFor("Lobby");
  // Nothing waits between the drag and the back key, so the letters are still flying when the
  // player leaves. These seconds give a late landing time to count by mistake.
  Wait(3);
  EXPECT_FALSE(Logic().GameClear());
  EXPECT_FALSE(Player().IsClearStage(kStage));
}

TEST_F(QuitScenario, TheOpenBonusPanelDoesNotHoldThePlayerBack) {
  StartOnStage(kStage);
  Tap("OnClickBonusWordsBtn");
  Tap("OnClickButtonOne");
  ConfirmAndWaitFor("Lobby");
}

TEST_F(QuitScenario, TheMapButtonLeadsToTheMap) {
  StartOnStage(kStage);
  Tap("OnClickStageList");
  ConfirmAndWaitFor("StageList");
  Tap("OnClickButtonOne");
  WaitForScreen("Lobby");
}

TEST_F(QuitScenario, ADailyPuzzleIsLeftUnaskedAndKeepsItsWords) {
  StartOnStage(kStage);
  PlayScreen().PrepareNextStage();
  const DateTime today = TimeUtils::NOW();
  // The day and the daily flag are set before the event is sent, so that they are in place when
  // the puzzle is entered.
  Logic().IsDailyChooseDay = UserDataManager::DayKey(today.Year(), today.Month(), today.Day());
  Logic().setDailyPuzzle(true);
  SendGameEvent(GameEventType::MainGameEnterInit, QFCommon::DAILY_PUZZLE_KEY);
  const std::string found = DragAnAnswer();
  Wait(kFlightSeconds);
  Shot("play_daily");

  Tap("OnClickBonusWordsBtn");
  Tap("OnClickButtonOne");
  WaitForBoard();
  Back();
  // No button is tapped between the back key and the calendar: a daily puzzle is left without the
  // question that a stage or a story asks.
  WaitForScreen("Calendar");
  EXPECT_TRUE(Player().IsHaveCorrectAnswer(QFCommon::DAILY_PUZZLE_KEY, found));
}

TEST_F(QuitScenario, AStoryStageIsLeftForTheAlbum) {
  StartOnStage(kStage);
  PlayScreen().PrepareNextStage();
  SendGameEvent(GameEventType::StoryGameEnterInit, 1);
  WaitForBoard();
  Back();
  Tap("OnClickOneBtn");
  WaitForPopup("Share");
}

TEST_F(QuitScenario, NothingLeavesAStageWhoseLastWordIsFound) {
  StartOnStage(kStage);
  ClearStage();
  Back();
  // The handler is called directly, so both ways out are tried once the last word is found.
  // Neither may raise the question, and the result must still come.
  PlayScreen().OnClickStageList();
  EXPECT_FALSE(HasPopup("TwoBtn"));
  WaitForPopup("Passport");
}

// Closing the game in the middle of a stage keeps what was paid and what was won before it, and the stage
// is offered again, from its start.
TEST_F(QuitScenario, AGameClosedMidStageStartsAgainAtTheSameStage) {
  StartOnStage(kStage, [] { SetBalance(E_ItemType::Gold, 1000); });
  const size_t words = WaitForBoard().unfound.size();
  DragAnAnswer();
  // Gold and shuffles are compared as a pair, so the test holds whichever of the two pays for the
  // shuffle.
  const auto balance = [] { return std::pair(Player().GetGold(), Player().GetShuffleWorkHint()); };
  const auto unpaid = balance();
  Tap("OnClick_Shuffle");
  WaitForBoard();
  const auto paid = balance();
  // Without a charge here, finding the same balance after the restart would prove nothing.
  ASSERT_NE(paid, unpaid);

  Quit();
  Start();
  WaitForScreen("Lobby");
  ClosePopups();
  EXPECT_EQ(balance(), paid);
  EXPECT_EQ(Player().LastStage(), kStage);
  EXPECT_FALSE(Player().IsClearStage(kStage));
  TapPlay();
  const probe::Board board = WaitForBoard();
  EXPECT_EQ(board.stage, kStage);
  // The answer dragged before closing is not kept: the full number of words is back.
  EXPECT_EQ(board.unfound.size(), words);
  ClearStage();
  WaitForResult();
  EXPECT_TRUE(Player().IsClearStage(kStage));
}

TEST_F(QuitScenario, AScreenThatIsResetLetsGoOfTheBackKey) {
  StartOnStage(kStage);
  PlayScreen().PrepareNextStage();
  SendGameEvent(GameEventType::MainGameEnterInit, kStage);
  WaitForBoard();
  // This second reset is followed by no enter event, so the screen stays without a stage. The back
  // key must not bring up the question then.
  PlayScreen().PrepareNextStage();
  Back();
  Wait(0.5);
  EXPECT_FALSE(HasLabel(Caption("caption291")));
}

}  // namespace
}  // namespace palvoro
