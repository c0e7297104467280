/*
 * Tests the making of a board step by step: its size, the pushing of letters on a draft, the
 * laying of words, the finishing passes and at last the whole generator. Small steps run on drawn
 * boards with one exact result. Where chance takes part, a test goes through many fixed seeds and
 * either demands a property of each board or counts how often something turns up. Results can be
 * repeated because each Random is made from a known seed.
 */
#include <set>

#include "puzzle/board_samples.h"
#include "puzzle/generator/finishing.h"
#include "puzzle/generator/word_placer.h"
#include "puzzle/rules/word_search.h"

namespace palvoro {
namespace {

using testing::ElementsAre;

constexpr Vec2 kContent{700, 800};
// Enough rounds for a rare choice to turn up at least once in the tests that expect it.
constexpr int kSeeds = 200;

// The letters that came from one word, from the bottom left.
std::vector<BoardChar> TilesOfWord(const BoardData& data, int number) {
  // CallCount is the place of the word in the order of laying, from 0. A number that no word has
  // gives an empty list, which callers use to stop.
  std::vector<BoardChar> tiles = data.BoardList;
  std::erase_if(tiles, [number](const BoardChar& tile) { return tile.CallCount != number; });
  return tiles;
}

TEST(BoardSize, LeavesRoomForEveryLetterInTheShapeOfTheContentArea) {
  const struct {
    Vec2 content;
    int letters, longest, width, height;
    // The expected scales fit a cell of 104 units, the tighter of the two directions and a ceiling
    // of 1.2. For 660 by 760 and 6 by 7 cells, 660 / 624 = 1.058 and 760 / 728 = 1.044, so the
    // height decides. For 1000 by 700 and 8 by 5 cells both exceed 1.2, so the ceiling holds. A
    // height of 0 gives scale 0.
    float scale;
  } cases[] = {{{700, 800}, 20, 6, 6, 6, 1.1218f}, {{700, 800}, 50, 7, 8, 8, 0.8413f},
               {{1000, 700}, 30, 5, 8, 5, 1.2f},   {{660, 760}, 34, 5, 6, 7, 1.0440f},
               {{700, 800}, 2, 2, 3, 3, 1.2f},     {{700, 0}, 20, 4, 5, 5, 0}};
  for (const auto& each : cases) {
    const BoardSize size = BoardSize::ForWords(each.content, each.letters, each.longest);
    EXPECT_EQ(std::pair(size.MaxWidth, size.MaxHeight), std::pair(each.width, each.height)) << each.letters;
    EXPECT_NEAR(size.DrawScale, each.scale, 1e-4);
  }
  // Columns are centred on x = 0 and rows count upwards from 104. Column 0 of five is (0 - 2) *
  // 104 = -208; column 5 of six is (5 - 2.5) * 104 = 260, and row 2 is (2 + 1) * 104 = 312.
  EXPECT_EQ((BoardSize{5, 5}.Position({0, 0})), Vec2(-208, 104));
  EXPECT_EQ((BoardSize{6, 5}.Position({5, 2})), Vec2(260, 312));
}

TEST(DraftBoard, APushMovesLettersOnlyAsFarAsAFreeCell) {
  DraftBoard row = DraftOf({".A.BXD"});
  // Pushing left from column 4 moves X, B and also the A by one cell and leaves D, which stands
  // behind the push.
  row.PushAside({4, 0}, -1);
  EXPECT_THAT(Draw(row), ElementsAre("A.BX.D"));

  DraftBoard column = DraftOf({".", "C", ".", "B", "A"});
  // A and B each rise by one and fill the gap at row 2, so C above it stays where it is. The
  // bottom cell becomes free.
  column.PushUp({0, 0});
  EXPECT_THAT(Draw(column), ElementsAre(".", "C", "B", "A", "."));
}

TEST(WordPlacer, ASecondWordCutsTheFirstWithoutLiftingItWhole) {
  std::set<Drawing> boards;
  for (int seed = 0; seed < kSeeds; ++seed) {
    Random random(seed);
    DraftBoard board(5, 5);
    WordPlacer placer(board, random);
    // SUN covers columns 1 to 3 of the bottom row.
    placer.Lay({{1, 0}, 3}, U"SUN", false);
    placer.Lay(placer.MakeRoom(3, false).value(), U"CAT", false);
    const Drawing drawing = Draw(board);
    boards.insert({drawing[3], drawing[4]});
    // The newest word stands first in Placed, so index 0 is CAT with number 1 and index 1 is SUN,
    // which has been cut once.
    EXPECT_TRUE(placer.Placed()[0].number == 1 && placer.Placed()[0].IsWhole());
    EXPECT_EQ(placer.Placed()[1].cutCount, 1);
  }
  // CAT on columns 0 to 2 lifts S and U and leaves N; on columns 2 to 4 it lifts U and N and
  // leaves S. Columns 1 to 3 would lift all of SUN, so that run must not turn up.
  EXPECT_EQ(boards, (std::set<Drawing>{{".SU..", "CATN."}, {"..UN.", ".SCAT"}}));
}

TEST(WordPlacer, RefusesARunWhosePushWouldPassTheTopRow) {
  // The middle column has free cells enough, but all of them below its letters.
  for (int seed = 0; seed < kSeeds; ++seed) {
    Random random(seed);
    DraftBoard board = DraftOf({".Z.", ".Y.", "...", "XXX", "...", "...", "..."});
    WordPlacer placer(board, random);
    // A joins the middle column, which is now filled from row 3 to the top by X, A, Y and Z. A
    // lying run of two on three columns always covers that column, so each push would drive Z off
    // the board.
    placer.Lay({{1, 4}, 2}, U"AB", false);
    const Drawing before = Draw(board);
    EXPECT_FALSE(placer.MakeRoom(2, false));
    // A refusal must leave no letter moved.
    EXPECT_EQ(Draw(board), before);
  }
}

TEST(Finishing, LeftoversAvoidOpenedColumnsUntilNothingElseIsFree) {
  DraftBoard board = DraftOf({"...", "A.."});
  ChargeEmptySlot(board, U"WXYZ", std::array{1});
  // Column 1 counts as opened. W, X and Y fill what is free in columns 0 and 2, and only then does
  // Z have to go into column 1.
  EXPECT_THAT(Draw(board), ElementsAre("X.Y", "AZW"));
}

TEST(Finishing, LettersFallAndColumnsCloseToTheLeft) {
  const BoardData data = RemoveBlankBox(DraftOf({".C..E", ".B...", "...D.", ".A..."}));
  // The empty column between the letters is closed, so D and E move left by one, but the empty
  // column 0 in front of A stays.
  EXPECT_THAT(Draw(data.BoardList, 5, 3), ElementsAre(".C...", ".B...", ".ADE."));
}

TEST(Finishing, CentringGivesTheFrameTheParityOfTheTiles) {
  const struct {
    std::string row;
    int longest, letters;
    // Frame and tiles are both odd or both even, so the margins are equal whole cells: 7 - 5
    // leaves 1 on each side, 6 - 4 also 1, and 8 - 4 leaves 2. A longer word or more letters can
    // widen the frame.
    std::string centred;
  } cases[] = {{"ABCDE..", 5, 5, ".ABCDE."},
               {"ABCD...", 6, 4, ".ABCD."},
               {"ABCD...", 7, 4, "..ABCD.."},
               {"ABCD...", 6, 24, "..ABCD.."}};
  for (const auto& each : cases) {
    BoardData data{TilesOf({each.row}), 7, 5};
    MoveBoardCenter(data, kContent, each.longest, each.letters);
    EXPECT_THAT(Draw(data.BoardList, data.size.MaxWidth, 1), ElementsAre(each.centred));
  }
}

TEST(Finishing, TheAnnoyingWordGrowsABoardThatHasNoSpotForIt) {
  Random random(1);
  DraftBoard board = DraftOf({"A..", "A..", "A.."});
  // The only filled column reaches the top, so the word can stand on it only after the board has
  // grown from 3 by 3 to 6 by 6. XOX reads the same both ways, so its direction cannot change the
  // drawing.
  MakeAnnoyingBoard(board, U"XOX", 1, random);
  EXPECT_THAT(Draw(board), ElementsAre("X.....", "O.....", "X.....", "A.....", "A.....", "A....."));
}

TEST(Finishing, TheAnnoyingBoardSwapsItsTilesInPairsAndKeepsTheWordOffTheLastColumn) {
  for (int seed = 0; seed < kSeeds; ++seed) {
    Random random(seed);
    // Nine tiles: four pairs change places and one tile stays, under the word laid upright on top.
    DraftBoard square = DraftOf({"...", "...", "...", "GHI", "DEF", "ABC"});
    MakeAnnoyingBoard(square, U"XYZ", 3, random);
    const Drawing drawn = Draw(square);
    const std::string tiles = drawn[3] + drawn[4] + drawn[5];
    const std::string before = "GHIDEFABC";
    int stayed = 0;
    // The nine letters all differ, so an equal letter at an equal index is a tile that kept its
    // place.
    for (size_t i = 0; i < tiles.size(); ++i) stayed += tiles[i] == before[i];
    EXPECT_EQ(stayed, 1);

    // Too low for it upright: it lies on row 1, from column 0 or 1 of five.
    DraftBoard row = DraftOf({".....", ".....", "ABCDE"});
    MakeAnnoyingBoard(row, U"XXX", 1, random);
    // From column 2 the word would cover column 4, the last one. Its letters are alike, so either
    // direction draws the same.
    EXPECT_THAT(Draw(row)[1], testing::AnyOf("XXX..", ".XXX."));
  }
}

TEST(BoardGenerator, TheQuotaSaysHowManyWordsReadBackwards) {
  for (int seed = 0; seed < kSeeds; ++seed) {
    for (const int quota : {0, 1, 2}) {
      Random random(seed);
      const BoardData data = GenerateBoard({{"ABCDE", "FGH"}, kContent, {}, quota}, random);
      int reversed = 0;
      for (const int word : {0, 1}) {
        // The letters of both words rise through the alphabet, so a word reads backwards exactly
        // when its leftmost tile has the later letter.
        const auto [left, right] = std::ranges::minmax(TilesOfWord(data, word), {}, &BoardChar::xPos);
        reversed += left.alphabet > right.alphabet;
      }
      EXPECT_EQ(reversed, quota);
    }
  }
}

TEST(BoardGenerator, WithFourLengthsOrMoreSomeWordsChangePlacesWithShorterOnesButNeverTheLongest) {
  // The first set has only three different lengths, 6, 4 and 3, because two of its words are
  // equally long. The second has four.
  const std::pair<std::vector<std::string>, bool> cases[] = {{{"ABCDEF", "GHIJ", "GHIK", "KLM"}, false},
                                                             {{"ABCDEF", "GHIJK", "LMNO", "PQR"}, true}};
  for (const auto& [words, swaps] : cases) {
    int outOfOrder = 0;
    for (int seed = 0; seed < kSeeds; ++seed) {
      Random random(seed);
      const BoardData data = GenerateBoard({words, kContent}, random);
      // The length of each word in the order in which they were laid.
      std::vector<size_t> lengths;
      for (int number = 0; !TilesOfWord(data, number).empty(); ++number)
        lengths.push_back(TilesOfWord(data, number).size());
      ASSERT_FALSE(lengths.empty());
      EXPECT_EQ(lengths[0], 6u);
      // Words are laid from long to short unless some have changed places. Equal neighbours still
      // count as sorted, so the two words of four letters are not taken for a change.
      outOfOrder += !std::ranges::is_sorted(lengths, std::greater{});
    }
    EXPECT_EQ(outOfOrder > 0, swaps);
  }
}

TEST(BoardGenerator, WordsStandUprightOnlyWhenAllowedAndNeverTheLast) {
  for (const bool allowVertical : {false, true}) {
    int upright = 0;
    for (int seed = 0; seed < kSeeds; ++seed) {
      Random random(seed);
      const BoardData data = GenerateBoard(
          {.words = {"ABCDEF", "GHIJ", "KLM"}, .contentSize = kContent, .allowVertical = allowVertical},
          random);
      const auto isUpright = [&](int word) {
        const auto tiles = TilesOfWord(data, word);
        // The test for an empty list comes first because tiles[0] is read next.
        return !tiles.empty() &&
               std::ranges::count(tiles, tiles[0].xPos, &BoardChar::xPos) == std::ssize(tiles);
      };
      upright += isUpright(1);
      // Three different lengths are too few for words to change places, so number 2 is KLM, the
      // last word laid.
      EXPECT_FALSE(isUpright(2));
    }
    EXPECT_EQ(upright > 0, allowVertical);
  }
}

TEST(BoardGenerator, WordsThatAlwaysStayWholeStillGetABoardOfModestSize) {
  for (const auto& lengths : {std::vector{9, 8, 3}, {8, 8, 7, 7, 3}}) {
    BoardRequest request{.contentSize = kContent, .allowVertical = true};
    // Each word repeats one letter of its own: nine A, eight B and three C for the first set.
    for (char letter = 'A'; const int length : lengths) request.words.emplace_back(length, letter++);
    for (int seed = 0; seed < kSeeds; ++seed) {
      Random random(seed);
      const BoardData data = GenerateBoard(request, random);
      // No letter may be lost on the way. The height is bounded by the longest word plus 3, so 12
      // rows for the first set and 11 for the second.
      EXPECT_EQ(data.BoardList.size(), Join(request.words, "").size());
      EXPECT_LE(data.size.MaxHeight, lengths.front() + 3);
    }
  }
}

TEST(BoardGenerator, AShuffleKeepsTheOldSizeUnlessItHasGrownTooWide) {
  Random random(1);
  // A width of 7 is accepted and the old height of 8 stays. A width of 10 is not, and the height
  // is then worked out afresh for three letters.
  EXPECT_EQ(GenerateBoard({{"CAT"}, kContent, BoardSize{7, 8}}, random).HeightSize, 8);
  EXPECT_EQ(GenerateBoard({{"CAT"}, kContent, BoardSize{10, 8}}, random).HeightSize, 3);
}

TEST(BoardGenerator, OneWordIsNeverAnnoyingAndNoWordsGiveNoTiles) {
  Random random(1);
  const BoardData data = GenerateBoard(
      {.words = {"CAT"}, .contentSize = kContent, .tile_forward_rate = 0, .isAnnoying = true}, random);
  // The quota of 0 makes the word read forwards, so the result is exact. Asking for the annoying
  // board changes nothing when there is one word, and no words give an empty list.
  EXPECT_THAT(Draw(data.BoardList, 3, 1), ElementsAre("CAT"));
  EXPECT_TRUE(GenerateBoard({.contentSize = kContent, .isAnnoying = true}, random).BoardList.empty());
}

}  // namespace
}  // namespace palvoro
