// Plays thousands of random stages to their end, by the same rules that the board view uses, and some
// hundreds through the board view itself.
#include <set>

#include "player/shared_data_manager.h"
#include "player/user_data_manager.h"
#include "puzzle/board_fixture.h"
#include "puzzle/rules/word_search.h"
#include "puzzle/soak_knob.h"

namespace palvoro {
namespace {

constexpr int kRuleStages = 3000;  // in the suite
// At one free shuffle a frame, a second of them.
constexpr int kMaxShufflesInARow = 60;

testing::AssertionResult IsSound(const LetterGrid& grid, BoardSize size,
                                 const std::vector<std::string>& unfound) {
  std::u32string letters;
  std::set<std::pair<int, int>> cells;
  for (const BoardChar& tile : grid.Tiles()) {
    if (!LetterGrid::IsOnBoard(tile)) continue;
    letters += tile.alphabet;
    if (!cells.emplace(tile.xPos, tile.yPos).second)
      return testing::AssertionFailure() << "two tiles in a cell";
    if (tile.xPos < 0 || tile.xPos >= size.MaxWidth || tile.yPos >= size.MaxHeight)
      return testing::AssertionFailure() << "a tile outside the frame";
  }
  for (const auto& [col, row] : cells) {
    if (row > 0 && !cells.contains({col, row - 1})) return testing::AssertionFailure() << "a floating tile";
    if (col > cells.begin()->first && !cells.contains({col - 1, 0}))
      return testing::AssertionFailure() << "a hole between columns";
  }
  std::u32string wanted = ToLetters(Join(unfound, ""));
  std::ranges::sort(letters);
  std::ranges::sort(wanted);
  if (letters != wanted) return testing::AssertionFailure() << ToUtf8(letters) << " for " << ToUtf8(wanted);
  return testing::AssertionSuccess();
}

std::string ReadOff(const LetterGrid& grid, const SelectableWord& word) {
  std::u32string letters;
  for (const int tile : grid.TilesOn(word.Cells())) letters += grid.Tiles()[tile].alphabet;
  if (word.isReversed) std::ranges::reverse(letters);
  return ToUtf8(letters);
}

TEST(Playthrough, TheBoardAlwaysHoldsTheUnfoundLettersAndAnyFormableWordLeadsToAClear) {
  const int firstSeed = SoakKnob("SEED", 0);
  for (int seed = firstSeed; seed < firstSeed + SoakKnob("RULE_STAGES", kRuleStages); ++seed) {
    Random random(seed);
    BoardRequest request = RandomRequest(random);
    std::vector<std::string>& unfound = request.words;
    SCOPED_TRACE(fmt::format("seed {}: {}", seed, Join(unfound, " ")));

    BoardData data = GenerateBoard(request, random);
    LetterGrid grid(data.BoardList);
    request.isAnnoying = false;
    for (int shuffles = 0; !unfound.empty();) {
      ASSERT_TRUE(IsSound(grid, data.size, unfound));
      const auto formable = FindSelectableWords(grid, unfound);
      const bool playerShuffles = shuffles == 0 && random.Range(0, 8) == 0;
      if (formable.empty() || playerShuffles) {
        ASSERT_LE(++shuffles, kMaxShufflesInARow);
        request.oldSize = data.size;
        data = GenerateBoard(request, random);
        ASSERT_TRUE(grid.Rearrange(data.BoardList));
        continue;
      }
      const SelectableWord& word = formable[random.Range(0, static_cast<int>(formable.size()))];
      ASSERT_EQ(ReadOff(grid, word), word.word);
      grid.Remove(word.Cells());
      grid.CloseColumns();
      std::erase(unfound, word.word);
      shuffles = 0;
    }
    ASSERT_TRUE(IsSound(grid, data.size, {}));
  }
}

// The same through the board that the player touches: real drags, the shuffle button, tiles that fall and
// slide. What the screen shows is checked, once everything has come to rest.
class BoardPlaythrough : public BoardFixture {
 protected:
  // The tiles that can be seen, by the cell they stand in on screen.
  static testing::AssertionResult ShowsExactly(const std::vector<std::string>& unfound) {
    const BoardSize size = Logic().boardSize;
    std::vector<BoardChar> shown;
    for (const auto& tile : Logic().SlotList) {
      if (!tile->IsUsable()) continue;
      const Vec2 cell = (tile->GetNode().position - size.Position({0, 0})) / BlockSize;
      const BoardPosition at{static_cast<int>(std::lround(cell.x)), static_cast<int>(std::lround(cell.y))};
      if (at != tile->Cell()) return testing::AssertionFailure() << "a tile shown away from its cell";
      shown.push_back({at, tile->word()});
    }
    return IsSound(LetterGrid(shown), size, unfound);
  }

  void DragAnyFormableWord(Random& random) {
    const auto formable = FormableAnswers();
    ASSERT_FALSE(formable.empty()) << "a board at rest with nothing to form";
    const SelectableWord& word = formable[random.Range(0, static_cast<int>(formable.size()))];
    Drag(word);
    ASSERT_TRUE(Player().IsHaveCorrectAnswer(Logic().CurStage(), word.word))
        << "a formable word that did not count";
  }

  // Free shuffles come one a frame until a word can be formed.
  void WaitForRest() {
    Wait(0.3);
    for (int frame = 0; Logic().shufflePlaying && frame < kMaxShufflesInARow; ++frame) RunFrames();
    ASSERT_FALSE(Logic().shufflePlaying) << "a shuffle that does not end";
  }
};

TEST_F(BoardPlaythrough, ShowsTheUnfoundLettersWithoutGapsAndEveryStageEndsInAClear) {
  const int stages = SoakKnob("BOARD_STAGES", 150);
  const int firstSeed = SoakKnob("SEED", 1);
  StageRow row;
  Give(E_ItemType::Shuffle, 1'000'000);
  int cleared = 0;

  for (int seed = firstSeed; seed < firstSeed + stages; ++seed) {
    Random random(seed);
    const BoardRequest request = RandomRequest(random);
    const bool korean = ToLetters(request.words.front())[0] >= U'가';
    std::vector<std::string> answers = request.words;
    // Two letters are judged only in Korean.
    if (!korean) std::erase_if(answers, [](const std::string& word) { return word.size() < 3; });
    if (answers.empty()) continue;
    SCOPED_TRACE(fmt::format("seed {}: {}", seed, Join(answers, " ")));

    SharedDataManager::Instance().SetPuzzleLanguage(korean ? E_PuzzleLanguage::Korean
                                                           : E_PuzzleLanguage::English);
    Player().FollowPuzzleLanguage();
    Player().SetLastStage(request.allowVertical ? kStage : kStage / 3);
    Player().ClearCorrectAnswer();
    // The first is a hard stage, whose board may be scrambled, and the second is not.
    Logic().SetStage(request.isAnnoying ? kStage : kStage + 1);
    row = *Logic().CurrentStageInfoData;
    row.tile_forward_rate = request.tile_forward_rate;
    Logic().CurrentStageInfoData = &row;
    Logic().ResetGameClear();
    Play(answers, {});
    ASSERT_NO_FATAL_FAILURE(WaitForRest());

    for (int words = 0; !Logic().UnfoundAnswers().empty(); ++words) {
      ASSERT_TRUE(ShowsExactly(Logic().UnfoundAnswers()));
      ASSERT_LE(words, std::ssize(answers));
      if (random.Range(0, 6) == 0) {
        Hint(E_HintState::Shuffle);
        ASSERT_NO_FATAL_FAILURE(WaitForRest());
        ASSERT_TRUE(ShowsExactly(Logic().UnfoundAnswers()));
      }
      ASSERT_NO_FATAL_FAILURE(DragAnyFormableWord(random));
      ASSERT_NO_FATAL_FAILURE(WaitForRest());
    }
    ASSERT_TRUE(ShowsExactly({}));
    Logic().SlotAllOpened();
    ASSERT_TRUE(Logic().GameClear());
    // The result screen is not part of this test.
    Logic().StopRoutine("OpenResultPref");
    ++cleared;
  }
  fmt::print("Cleared {} stages on the board\n", cleared);
}

}  // namespace
}  // namespace palvoro
