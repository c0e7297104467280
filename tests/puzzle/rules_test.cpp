/*
 * Feeds small boards, written as lines of letters, to the rules that move tiles, search for words
 * and lay out slots, and compares the results with boards drawn the same way. The top line of a
 * drawing is the highest row, a dot is an empty cell, and lower-case letters are tiles about to be
 * removed. Cells are {column, row} and count from the bottom left, so {1, 1} is the second tile of
 * the middle line of three.
 */
#include "puzzle/board_samples.h"
#include "puzzle/rules/slot_layout.h"
#include "puzzle/rules/word_search.h"

namespace palvoro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(LetterGrid, TilesAboveARemovedWordFall) {
  LetterGrid row(TilesOf({"ABCD", "ExxF", "GHIJ"}));
  EXPECT_EQ(row.Remove({{1, 1}, 2}).size(), 2);
  EXPECT_THAT(Draw(row.Tiles(), 4, 3), ElementsAre("A..D", "EBCF", "GHIJ"));

  // The run is given from the top down here, and A falls three cells to the floor.
  LetterGrid column(TilesOf({".A", ".x", "Bx", "Cx"}));
  column.Remove(Run::Between({1, 2}, {1, 0}));
  EXPECT_THAT(Draw(column.Tiles(), 2, 2), ElementsAre("B.", "CA"));
}

TEST(LetterGrid, HolesCloseToTheRightFirstAndThenToEitherSideInTurn) {
  LetterGrid grid(TilesOf({".Z........", "wAxxBCyyDE"}));
  grid.Remove({{0, 0}, 1});
  EXPECT_THAT(grid.CloseColumns(), IsEmpty()) << "a word at the edge leaves no hole";

  // The hole at columns 2 and 3 is closed by the shorter left part: column 1, with Z on top, moves
  // to 3. The next hole, at 6 and 7, is closed from the other side, so D and E move from 8 and 9
  // to 6 and 7.
  grid.Remove({{2, 0}, 2});
  EXPECT_THAT(grid.CloseColumns(), ElementsAre(ColumnMove{1, 3}));
  grid.Remove({{6, 0}, 2});
  grid.CloseColumns();
  EXPECT_THAT(Draw(grid.Tiles(), 10, 2), ElementsAre("...Z......", "...ABCDE.."));
}

TEST(LetterGrid, ALayoutOfOtherLettersIsRefused) {
  LetterGrid grid(TilesOf({"AB"}));
  // One layout swaps a letter and the other has a tile too many. A refusal must leave the tiles as
  // they were.
  for (const char* layout : {"AC", "BAA"}) EXPECT_FALSE(grid.Rearrange(TilesOf({layout}))) << layout;
  EXPECT_THAT(Draw(grid.Tiles(), 2, 1), ElementsAre("AB"));
}

TEST(LetterGrid, ALayoutLooksLikeTheBoardWhenItsLettersStandAlikeAndAMirrorChangesAllButASymmetricOne) {
  const LetterGrid grid(TilesOf({"A..", "BC."}));
  const std::pair<Drawing, bool> layouts[] = {
      {{"A..", "BC."}, true},  {{".A.", ".BC"}, true},  {{"...A.", "...BC"}, true},  // moved over, wider
      {{"A..", "CB."}, false}, {{"B..", "AC."}, false}, {{"A..", "BCD"}, false}};
  for (const auto& [layout, alike] : layouts) EXPECT_EQ(grid.LooksLike(TilesOf(layout)), alike) << layout[1];

  EXPECT_THAT(Draw(LetterGrid::Mirrored(TilesOf({"A..", "BC."}), 3), 3, 2), ElementsAre("..A", ".CB"));
  EXPECT_FALSE(grid.LooksLike(LetterGrid::Mirrored(TilesOf({"A..", "BC."}), 3)));
  const LetterGrid symmetric(TilesOf({"ABA"}));
  EXPECT_TRUE(symmetric.LooksLike(LetterGrid::Mirrored(symmetric.Tiles(), 3)));
}

TEST(WordSearch, FindsWordsInAllFourDirectionsButNotAcrossGaps) {
  // A word's position is its lowest or leftmost cell even when it is read backwards: TOP runs from
  // column 3 to column 1 and is reported at row 1, column 1. SEA fails on the gap in the top row.
  // Results come in the order of their cells, not of the word list.
  const LetterGrid grid(TilesOf({"SE.A", "UPOT", "NCAT"}));
  EXPECT_THAT(
      FindSelectableWords(grid, {"TOP", "SEA", "CAT", "SUN", "TTA", "DOG"}),
      ElementsAre(SelectableWord{"SUN", 0, 0, true, true}, SelectableWord{"CAT", 0, 1, false, false},
                  SelectableWord{"TTA", 0, 3, true, false}, SelectableWord{"TOP", 1, 1, false, true}));
}

TEST(WordSearch, ATileStartsOnlyTheFirstOfTwoWordsThatReadTheSameWay) {
  // COW goes up and CAT goes right from the same C, both read forwards. A word absent from the
  // result may therefore still be on the board.
  const LetterGrid grid(TilesOf({"W..", "O..", "CAT"}));
  EXPECT_THAT(FindSelectableWords(grid, {"COW", "CAT"}),
              ElementsAre(SelectableWord{"COW", 0, 0, true, false}));
}

TEST(SlotLayout, ShrinksAndBreaksLines) {
  const struct {
    std::vector<int> lengths;
    bool korean;
    float scale;
    std::vector<int> lines;
  } cases[] = {{{3, 4, 5}, false, 0.91f, {0, 0, 1}},
               {{2, 2, 2, 2}, false, 1, {0, 0, 1, 1}},
               {{2, 2}, true, 0.69f, {0, 0}},
               {{8, 8, 8, 9, 9, 9, 9}, false, 0.45f, {0, 0, 1, 1, 2, 2, 3}},
               {{11}, false, 1, {0}}};  // wider than the line, and still given one
  for (const auto& each : cases) {
    const SlotLayout layout = LayOutSlots(each.lengths, 740, each.korean);
    EXPECT_NEAR(layout.scale, each.scale, 1e-4);
    EXPECT_EQ(layout.lineOfWord, each.lines);
  }
}

}  // namespace
}  // namespace palvoro
