// Plays thousands of random stages to their end, by the same rules that the board view uses.
#include <set>

#include "puzzle/board_samples.h"
#include "puzzle/rules/word_search.h"

namespace palvoro {
namespace {

constexpr int kStages = 3000;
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
  for (int seed = 0; seed < kStages; ++seed) {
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

}  // namespace
}  // namespace palvoro
