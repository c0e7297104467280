/*
 * Plays whole stages through simulated touches and game events, then reads the outcome from the
 * tiles, the logic manager, the events sent and the player's save. Most tests draw their layout,
 * so the cells they drag are known; the others let the generator build the board and use
 * DragAnAnswer to find a word on it. Play must come before any touch, and a Wait must follow
 * whatever sets tiles moving, or the cells read next are still those of the old layout. A spy
 * collects from the moment it is made, so its place before or after Play decides what it counts.
 */
#include "player/user_data_manager.h"
#include "puzzle/answers/answer_slot_grid.h"
#include "puzzle/board/game_table_group.h"
#include "puzzle/board_fixture.h"

namespace palvoro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Board = BoardFixture;

// Gives the columns whose shadow is switched on, passing over null and inactive ones. It also
// checks that each such shadow stands at the x of its column, so a caller tests the places along
// with the list.
std::vector<int> ShadowedColumns() {
  std::vector<int> columns;
  for (const auto& [col, shadow] : Logic().shadowDictList) {
    if (!shadow || !shadow->ActiveSelf()) continue;
    EXPECT_EQ(shadow->position.x, Logic().boardSize.GetColPosition(col));
    columns.push_back(col);
  }
  return columns;
}

TEST_F(Board, ADragSelectsAStraightRunThatEndsAtAGap) {
  // The top row comes first, so H is at {0, 1} with O above it, C below it and a gap to its right.
  Play({"CAT", "HORSE"}, {"O...", "H.RS", "CATE"});
  Press({0, 1});
  // The steps build on one another: the third can keep "HO" only because the second selected it.
  const std::pair<BoardPosition, std::string> steps[] = {
      {{3, 1}, "H"},    // the gap beside it
      {{0, 2}, "HO"},   // upwards instead
      {{2, 0}, "HO"},   // a tile in neither its row nor its column changes nothing
      {{0, -1}, "HC"},  // below the board
      {{0, 1}, "H"}};
  for (const auto& [cell, word] : steps) {
    MoveTo(cell);
    EXPECT_EQ(Logic().Answer(), word);
  }
  Release();
  EXPECT_EQ(Logic().Answer(), "");
}

TEST_F(Board, AnAnswerLeavesTheBoardAndTheRestClosesUpWithItsShadows) {
  Play({"CAT", "DOG"}, {"..O..", "DTACG"});
  // From right to left, columns 3, 2 and 1 read C, A, T, so an answer may lie backwards.
  Drag({3, 0}, {1, 0});
  Wait(0.2);
  // The O drops from row 1 to the bottom and the columns close up, which turns D, O and G into a
  // straight run. DOG could not be dragged before that, so the list of formable words below must
  // have been worked out again after the fall.
  EXPECT_THAT(Shown(), ElementsAre(".....", "..DOG"));
  EXPECT_THAT(ShadowedColumns(), ElementsAre(2, 3, 4));
  EXPECT_THAT(Logic().hintWordList, ElementsAre("DOG"));
  EXPECT_EQ(Logic().lastAnswerGrid->answer, "CAT");
}

TEST_F(Board, EachVerdictHasItsEvent) {
  using enum GameEventType;
  Play({"STAR", "CAT", "XQZ"}, {"XQZ.", "CAT.", "STAR"});
  auto& spy = Spy({CheckAnswer_Success_LogicManager, CheckAnswer_Already, CheckAnswer_Fail});
  // The order matters. RATS must be accepted once before it can count as already found, and XQZ
  // comes last because finding it takes its tiles off the board.
  const struct {
    BoardPosition from, to;
    GameEventType event;
    std::string word;
    bool isBonus;
  } drags[] = {{{3, 0}, {0, 0}, CheckAnswer_Success_LogicManager, "RATS", true},
               {{3, 0}, {0, 0}, CheckAnswer_Already, "RATS", true},
               {{2, 2}, {0, 2}, CheckAnswer_Fail, "ZQX", false},
               {{0, 2}, {2, 2}, CheckAnswer_Success_LogicManager, "XQZ", false}};
  for (const auto& drag : drags) {
    Drag(drag.from, drag.to);
    ASSERT_EQ(spy.received.size(), 1) << drag.word;
    // Taking the events out of the spy leaves it empty, so the size check sees one drag at a time.
    // The payload is read in the order word, then bonus flag.
    GameEvent event = std::exchange(spy.received, {})[0];
    EXPECT_EQ(event.eventType, drag.event);
    EXPECT_EQ(event.ReadString(), drag.word);
    EXPECT_EQ(event.ReadBool(), drag.isBonus);
  }
  EXPECT_THAT(Player().GetBonusWordList(kStage), ElementsAre("RATS"));
  Wait(1);
  // RATS is STAR read from the right. A bonus word removes no tiles; here its four tiles turn into
  // hinted ones, shown in lower case, while XQZ has gone from the top row.
  EXPECT_THAT(Shown(), ElementsAre("....", "CAT.", "star")) << "the bonus word lit the answer under it";
}

TEST_F(Board, TwoLettersAreJudgedOnlyInKorean) {
  auto& spy = Spy({GameEventType::CheckAnswer_Fail});
  // One spy serves both rounds, so the count adds up. English has to come first: it leaves 0, and
  // the single failure in Korean then makes 1.
  for (const auto language : {E_PuzzleLanguage::English, E_PuzzleLanguage::Korean}) {
    SharedDataManager::Instance().SetPuzzleLanguage(language);
    Player().FollowPuzzleLanguage();
    Logic().SetStage(1);
    Play({"XQZ"}, {"XQZ"});
    // Selects "QX", two letters that are no answer.
    Drag({1, 0}, {0, 0});
    EXPECT_EQ(spy.received.size(), language == E_PuzzleLanguage::Korean ? 1 : 0);
  }
}

TEST_F(Board, APopupInTheMiddleOfADragEndsItUnjudged) {
  Play({"CAT"}, {"CAT"});
  Press({0, 0});
  MoveTo({2, 0});
  // The finger is still down with all of CAT selected when touch control goes off. The release
  // falls in that time, so the word is neither accepted nor left selected once control returns.
  LogicManager::TouchGameControl(false);
  Release();
  LogicManager::TouchGameControl(true);
  Wait(0.1);
  EXPECT_EQ(Logic().Answer(), "");
  EXPECT_THAT(Logic().UnfoundAnswers(), ElementsAre("CAT"));
}

TEST_F(Board, EveryWayIntoAStageSwitchesTheBoardOn) {
  const Callback entries[] = {[] { Logic().SetStage(2); }, [] { Logic().SetStoryStage(1); }};
  for (const Callback& enter : entries) {
    Player().SetFirstMainGameTuto(false);
    enter();
    Play();
    DragAnAnswer();
    // One found word fewer than all answers shows that the drag was accepted, which a board that
    // ignores touch could not give.
    EXPECT_EQ(Logic().UnfoundAnswers().size() + 1, Logic().AllAnswerList.size());
  }
}

TEST_F(Board, TilesDropInGroupsOfTwoAndThree) {
  UseAnswers({"WONDERFUL"});
  Play();
  std::vector<size_t> sizes;
  for (const auto& group : Logic().tableGroupList) sizes.push_back(group->col.size());
  // The sizes add up to the nine letters of the only answer: 2 + 3 + 2 + 2 = 9.
  EXPECT_THAT(sizes, ElementsAre(2, 3, 2, 2));
}

TEST_F(Board, ADailyPuzzleKeepsItsWordsAndResumesWithTheUnfoundOnes) {
  Logic().IsDailyChooseDay = "20260307";
  Logic().DailyChooseDifficulty = E_DailyPuzzleDifficulty::Easy;
  Logic().setDailyPuzzle(true);
  Logic().SetStage(kStage);
  Play();
  DragAnAnswer();
  // Progress of the daily puzzle is kept under stage -1. at(0) throws if the drag recorded
  // nothing.
  const std::string found = Logic().GetOpenedAnswer(-1, false).at(0);
  const auto unfound = Logic().UnfoundAnswers();

  // Entering the daily puzzle again must bring back the same words. The new board has tiles for
  // the unfound ones only, while the slots of the found word are there and already open.
  Logic().setDailyPuzzle(true);
  Play();
  EXPECT_EQ(Logic().UnfoundAnswers(), unfound);
  EXPECT_EQ(Logic().SlotList.size(), Join(unfound, "").size());
  EXPECT_TRUE(Logic().answerSlotGrids.at(found)->openGrid);
}

TEST_F(Board, OnlyAFreshOrWholeReplayOfAHardStageMayBeScrambled) {
  // A count of 99 is cut down to the number of rows, so it means every answer. With a bonus row
  // added, all answers found is still one short of all rows, so that case counts as a stage in
  // progress and is not scrambled.
  const struct {
    int stage;
    size_t found;  // answers from the first
    bool bonusRow;
    bool mayScramble;
  } cases[] = {{kStage + 1, 0, false, false},
               {kStage, 0, true, true},
               {kStage, 1, false, false},
               {kStage, 99, true, false},  // a replay counts the bonus row against the answers
               {kStage, 99, false, true}};
  for (const auto& each : cases) {
    int scrambled = 0;
    // Scrambling is left to chance, so one play proves nothing. Over 16 plays it must turn up at
    // least once where it is allowed and not at all elsewhere.
    for (int play = 0; play < 16; ++play) {
      Logic().SetStage(each.stage);
      std::vector<Stage>& rows = Logic().CurrentStageWordList;
      // rows is the manager's own list, so these edits change the stage that Play builds. The
      // stage's own bonus rows go first, which leaves bonusRow alone to decide whether there is
      // one.
      std::erase_if(rows, [](const Stage& row) { return row.Bonus != 0; });
      for (size_t i = 0; i < std::min(each.found, rows.size()); ++i)
        Player().AddCorrectAnswer(each.stage, rows[i].Word);
      if (each.bonusRow) {
        Stage& bonus = rows.emplace_back();
        bonus.CurStage = each.stage;
        bonus.Bonus = 1;
        bonus.Word = "OWL";
      }
      testing::internal::CaptureStderr();
      Play();
      // A scramble is recognised only by its line on the error stream, so this text must match the
      // logged one.
      scrambled += testing::internal::GetCapturedStderr().find("열받는 스테이지") != std::string::npos;
      // Without this the next play would start with the answers of this one already found.
      Player().ClearCorrectAnswer();
    }
    EXPECT_EQ(scrambled > 0, each.mayScramble) << each.stage << " " << each.found << " " << each.bonusRow;
  }
}

TEST_F(Board, ShufflesItselfForFreeUntilAWordCanBeFormed) {
  Give(E_ItemType::Shuffle, 1);
  // Neither word lies in a straight run here, so the board has to shuffle as soon as it is built.
  // The player's one shuffle item must still be there afterwards.
  Play({"CAT", "HORSE"}, {"HROS", "ACTE"});
  Wait(0.3);
  EXPECT_THAT(Logic().hintWordList, testing::Not(IsEmpty()));
  EXPECT_FALSE(Logic().shufflePlaying);
  EXPECT_EQ(Player().GetShuffleWorkHint(), 1);
  DragAnAnswer();
  DragAnAnswer();
  EXPECT_THAT(Logic().UnfoundAnswers(), IsEmpty());
}

// Where the tiles stand towards each other: a board moved over by a column, or under a wider frame, looks the
// same to a player.
Drawing Arrangement(Drawing drawing) {
  // Empty rows must go before the columns are measured: for such a row both searches return npos,
  // which would make right the largest size_t. For example {"....", ".CA.", "..T."} loses its
  // first row, gets left 1 and right 2, and becomes {"CA", ".T"}.
  std::erase_if(drawing,
                [](const std::string& row) { return row.find_first_not_of('.') == std::string::npos; });
  size_t left = std::string::npos, right = 0;
  for (const std::string& row : drawing) {
    left = std::min(left, row.find_first_not_of('.'));
    right = std::max(right, row.find_last_not_of('.'));
  }
  for (std::string& row : drawing) row = row.substr(left, right - left + 1);
  return drawing;
}

TEST_F(Board, AShuffleAlwaysLaysTheTilesOutAnewWhenTheyHaveAnotherWay) {
  Player().SetLastStage(2);
  Logic().SetStage(2);
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    // A fixed seed for each round lets a failing layout be played again from the seed in the
    // message.
    Rng() = Random(seed);
    Play();
    Wait(0.3);
    const Drawing before = Arrangement(Shown());
    Give(E_ItemType::Shuffle, 1);
    Hint(E_HintState::Shuffle);
    Wait(0.3);
    EXPECT_NE(Arrangement(Shown()), before) << "seed " << seed;
    // The item given in this round is spent, so the next one starts from zero again.
    EXPECT_EQ(Player().GetShuffleWorkHint(), 0);
  }
  // These have no other way, and the shuffle ends all the same.
  for (const auto& [answer, drawing] : {std::pair<std::string, Drawing>{"A", {"A"}}, {"AAA", {"AAA"}}}) {
    Play({answer}, drawing);
    Give(E_ItemType::Shuffle, 1);
    Hint(E_HintState::Shuffle);
    Wait(0.3);
    EXPECT_EQ(Arrangement(Shown()), drawing) << answer;
    EXPECT_FALSE(Logic().shufflePlaying) << answer;
  }
}

TEST_F(Board, NeverShufflesOnceNoAnswerIsLeft) {
  Give(E_ItemType::Shuffle, 1);
  Play({"CAT"}, {"CAT"});
  // Made after Play, so the event that building the board may send is not counted. After this
  // point it would mean that a new layout was made.
  auto& spy = Spy({GameEventType::SetSlotSize});
  Drag({0, 0}, {2, 0});
  Wait(0.2);
  SendGameEvent(GameEventType::UpdateTutorialTileAndHint);
  Hint(E_HintState::Shuffle);
  Wait(0.2);
  EXPECT_THAT(spy.received, IsEmpty());
  EXPECT_EQ(Player().GetShuffleWorkHint(), 1);
  EXPECT_TRUE(Player().IsHaveCorrectAnswer(kStage, "CAT"));
}

TEST_F(Board, AStageWithoutWordsLeavesTheSaveAlone) {
  // Progress under another key, here that of the daily puzzle, must outlast a stage that has no
  // answers at all.
  Player().AddCorrectAnswer(-1, "DAILY");
  Play({}, {});
  Wait(0.2);
  EXPECT_THAT(Logic().SlotList, IsEmpty());
  EXPECT_FALSE(Logic().shufflePlaying);
  EXPECT_TRUE(Player().IsHaveCorrectAnswer(-1, "DAILY"));
}

TEST_F(Board, AShuffleThatIsCutShortIsOver) {
  // CAT cannot be dragged on "ACT", so the shuffle starts by itself and is still running at the
  // next line. The assertion makes sure there is something to cut short.
  Play({"CAT"}, {"ACT"});
  ASSERT_TRUE(Logic().shufflePlaying);
  SendGameEvent(GameEventType::OffGameSceneSpine);
  EXPECT_FALSE(Logic().shufflePlaying);
}

TEST_F(Board, TheCoinWordPaysACoinALetterOnce) {
  // A copy is changed so that the stage table keeps its own value. The manager holds only a
  // pointer to it, so row has to live through both plays.
  StageRow row = *Logic().CurrentStageInfoData;
  row.coin_index = 1;
  Logic().CurrentStageInfoData = &row;
  const int coinWordLength = Logic().CurrentStageWordList.at(Player().GetCoinWordIdx(kStage)).GetSize();
  for (int play = 0; play < 2; ++play) {
    Play();
    while (!Logic().UnfoundAnswers().empty()) DragAnAnswer();
    Wait(1);
    // The second play ends with the same gold as the first, so the coins were not paid again.
    EXPECT_EQ(Player().GetGold(), coinWordLength);
  }
}

TEST_F(Board, TheLastWordRaisesTheAlarmAndThenClearsTheStageOnce) {
  Play({"cat", "dog"}, {"DOG", "CAT"});
  auto& spy = Spy({GameEventType::GameSlotLastWordAlarm, GameEventType::StartSlotDisappearAnim});
  // DOG lies on top, so nothing falls when it goes and CAT can be dragged from the same cells
  // without a wait.
  Drag({0, 1}, {2, 1});
  Logic().SlotAllOpened();
  ASSERT_EQ(spy.received.size(), 1);
  EXPECT_EQ(spy.received[0].ReadString(), "CAT");

  Drag({0, 0}, {2, 0});
  // While this flag is up the stage is not marked as cleared, even though the slots have begun to
  // vanish. The second call to SlotAllOpened must not start that animation again.
  Logic().WaitUntilAnimEnd = true;
  Logic().SlotAllOpened();
  Logic().SlotAllOpened();
  Wait(1);
  EXPECT_EQ(spy.Count(GameEventType::StartSlotDisappearAnim), 1);
  EXPECT_FALSE(Player().IsClearStage(kStage)) << "the board is still vanishing";
  Logic().WaitUntilAnimEnd = false;
  Wait(0.1);
  EXPECT_TRUE(Player().IsClearStage(kStage));
}

}  // namespace
}  // namespace palvoro
