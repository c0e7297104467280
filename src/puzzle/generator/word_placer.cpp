/*
 * Finds a place for each new word across one already laid, and moves letters out of its way.
 * MakeRoom collects candidate runs, and Choose tries to push them free; on success the board has
 * already changed, so Lay must then fill the returned run. Lay also measures all words again and
 * sorts them, which sets the order in which the next MakeRoom tries to cut them.
 */
#include "puzzle/generator/word_placer.h"

#include <algorithm>
#include <climits>
#include <tuple>

namespace palvoro {
namespace {

// Rows that an upward push leaves free for later words, if it can.
constexpr int kHeadroom = 2;

constexpr int kLeft = -1;
constexpr int kNoSide = 0;
constexpr int kRight = 1;

// Whether a word can rest there: on the floor, on a row of letters, or on an unbroken pile.
bool IsSupported(const DraftBoard& board, Run run) {
  const auto [col, row] = run.first;
  if (row == 0) return true;
  // A vertical run starting in row 3 needs rows 0 to 2 of its column filled; a horizontal one
  // needs a letter under each of its cells.
  const Run support = run.vertical ? Run{{col, 0}, row, true} : Run{{col, row - 1}, run.length, false};
  return board.LettersIn(support) == support.length;
}

bool CrossesUnmovedLetter(const DraftBoard& board, Run run, const PlacedWord& word) {
  for (int i = 0; i < run.length; ++i)
    if (board[run[i]].CallCount == word.number && board[run[i]].cutCount == 0) return true;
  return false;
}

// How full some neighbouring columns are.
struct Crowding {
  int leastFree = INT_MAX;  // in any one row
  int letters = 0;
};

Crowding CrowdingOf(const DraftBoard& board, int firstCol, int lastCol) {
  Crowding crowding;
  const int columns = lastCol - firstCol + 1;
  for (int row = 0; row < board.Height(); ++row) {
    const int letters = board.LettersIn({{firstCol, row}, columns, false});
    crowding.leastFree = std::min(crowding.leastFree, columns - letters);
    crowding.letters += letters;
  }
  return crowding;
}

}  // namespace

std::optional<Run> WordPlacer::MakeRoom(int length, bool allowVertical) {
  if (length > board.Width()) return std::nullopt;
  // The first word has nothing to cross, so it lies on the floor at a random column.
  if (placed.empty()) return Run{{random.Range(0, board.Width() - length + 1), 0}, length, false};

  std::vector<Run> candidates;
  for (const PlacedWord& past : placed) {
    candidates.clear();
    // The list is not cleared between the two directions, so the second round chooses among runs
    // of both.
    for (const bool vertical : {preferVertical, !preferVertical}) {
      if (vertical && !allowVertical) continue;
      AddCandidates(candidates, length, vertical, past);
      if (const auto run = Choose(candidates, past)) return run;
    }
  }
  return std::nullopt;
}

void WordPlacer::Lay(Run run, std::u32string word, bool reversed) {
  // Vertical runs are written from the bottom up, so a word that is to read downwards has to be
  // turned round: CAT is written as T, A, C.
  if (reversed != run.vertical) std::ranges::reverse(word);
  const int number = static_cast<int>(placed.size());
  board.Write(run, word, number);
  preferVertical = !run.vertical;

  placed.push_back({number, run.vertical});
  // Making room may have moved letters of any earlier word, so all are measured again. Sorting by
  // cuts then offers the words with the fewest to the next word first.
  for (PlacedWord& each : placed) Measure(each);
  std::ranges::sort(placed, {}, [](const PlacedWord& each) { return std::pair(each.cutCount, each.number); });
}

void WordPlacer::AddCandidates(std::vector<Run>& candidates, int length, bool vertical,
                               const PlacedWord& past) const {
  const int lastRow = board.Height() - (vertical ? length : 1);
  const int lastCol = std::min(past.maxX, board.Width() - (vertical ? 1 : length));
  // Covers each horizontal start that can still touch the earlier word: with its letters all in
  // column 3, a run of 4 may start in columns 0 to 3.
  const int firstCol = std::max(0, past.minX - (vertical ? 0 : length - 1));
  for (int row = vertical ? 0 : past.minY; row <= lastRow; ++row) {
    for (int col = firstCol; col <= lastCol; ++col) {
      // IsSupported needs this cell filled in either direction, so an empty one rules the run out
      // early.
      if (row > 0 && !board.IsSet(col, row - 1)) continue;
      const Run run{{col, row}, length, vertical};
      if (CrossesUnmovedLetter(board, run, past) && IsSupported(board, run)) candidates.push_back(run);
    }
  }
}

// Tries the candidates from the bottom row upwards, those of one row in random order.
template <class TryPush>
std::optional<Run> WordPlacer::FirstAccepted(std::span<Run> candidates, TryPush tryPush) {
  const int count = static_cast<int>(candidates.size());
  // Cells from `next` up to `rowEnd` hold the untried runs of one row. When they run out, the
  // inner loop takes in the next row, so the random range is not empty. This depends on the list
  // being sorted by row.
  for (int next = 0, rowEnd = 0; next < count; ++next) {
    while (rowEnd < count && candidates[rowEnd].first.yPos == candidates[next].first.yPos) ++rowEnd;
    std::swap(candidates[next], candidates[random.Range(next, rowEnd)]);
    if (tryPush(candidates[next])) return candidates[next];
  }
  return std::nullopt;
}

std::optional<Run> WordPlacer::Choose(std::vector<Run>& candidates, const PlacedWord& past) {
  // A total order, so that a seed gives the same board with every standard library.
  std::ranges::sort(candidates, {},
                    [](const Run& run) { return std::tuple(run.first.yPos, run.first.xPos, run.vertical); });

  bool lackedHeadroom = false;
  for (const bool upwards : {preferVertical, !preferVertical}) {
    const auto chosen = FirstAccepted(candidates, [&](Run run) {
      if (!upwards) return PushAside(run, past);
      const Push push = PushUp(run, past, kHeadroom);
      // Remembers that some run failed for want of spare rows, which alone justifies the final
      // round without headroom.
      lackedHeadroom |= push == Push::WouldFitWithoutHeadroom;
      return push == Push::Done;
    });
    if (chosen) return chosen;
  }
  if (!lackedHeadroom) return std::nullopt;
  return FirstAccepted(candidates, [&](Run run) { return PushUp(run, past, 0) == Push::Done; });
}

WordPlacer::Push WordPlacer::PushUp(Run run, const PlacedWord& past, int headroom) {
  const auto [firstCol, row] = run.first;
  const int lastCol = run.Last().xPos;
  // Lifting each letter of the earlier word by the same amount would leave it readable, only
  // higher. That happens when the run starts at a vertical word's lowest letter, or spans a
  // horizontal word from end to end.
  const bool liftsPastWordWhole =
      past.vertical ? row == past.minY : !run.vertical && firstCol <= past.minX && past.maxX <= lastCol;
  if (liftsPastWordWhole) return Push::Refused;

  const int need = run.vertical ? run.length : 1;
  for (int col = firstCol; col <= lastCol; ++col) {
    // In a height of 10, a column with 6 letters that needs 1 cell has 3 to spare and passes with
    // headroom 2. With 8 letters only 1 is spare, which fits without headroom; with 10 it is
    // refused.
    const int spare = board.Height() - board.LettersIn(board.ColumnFrom({col, 0})) - need;
    if (spare < headroom) return spare >= 0 ? Push::WouldFitWithoutHeadroom : Push::Refused;
    // The column's free cells may lie below the run, where they are of no use to the push.
    const Run above = board.ColumnFrom({col, row});
    if (board.LettersIn(above) + need > above.length) return Push::Refused;
  }
  // Starts only after each column has passed, so a refusal leaves the board as it was. Cells are
  // emptied from the bottom up: for a vertical run of 3, a letter in row 2 at its foot is pushed
  // three times and ends in row 5.
  for (int i = 0; i < run.length; ++i) board.PushUp(run[i]);
  return Push::Done;
}

bool WordPlacer::PushAside(Run run, const PlacedWord& past) {
  const int col = run.first.xPos;
  if (past.vertical || !run.vertical || run.first.yPos != 0) return false;
  if (col == 0 || col == board.Width() - 1) return false;

  const int side = ChooseSide(col, past);
  // An earlier word in columns 2 to 5 would move as a whole if column 5 were opened to the left,
  // or column 2 to the right.
  const bool movesPastWordWhole = col == (side == kLeft ? past.maxX : past.minX);
  if (side == kNoSide || movesPastWordWhole) return false;

  // Each row is pushed, not just those of the run, so the column opens over its full height.
  // ChooseSide has made sure that each row has a free cell on that side.
  for (int row = 0; row < board.Height(); ++row) board.PushAside({col, row}, side);
  openedColumns.push_back(col);
  return true;
}

int WordPlacer::ChooseSide(int col, const PlacedWord& past) {
  const Crowding left = CrowdingOf(board, 0, col);
  const Crowding right = CrowdingOf(board, col, board.Width() - 1);
  // A side with a full row is ruled out, because in that row nothing could move.
  if (left.leastFree == 0) return right.leastFree == 0 ? kNoSide : kRight;
  if (right.leastFree == 0) return kLeft;

  // At an end of the earlier word, the push goes outwards and takes only its end letter along.
  if (col == past.maxX && col != past.minX) return kRight;
  if (col == past.minX && col != past.maxX) return kLeft;

  const int half = (board.Width() + 1) / 2;
  if (board.Width() % 2 == 0 || col != half) return col < half ? kLeft : kRight;
  // At column `half` of an odd width, the side with more room in its fullest row wins, then the
  // one with fewer letters, then chance.
  if (left.leastFree != right.leastFree) return left.leastFree > right.leastFree ? kLeft : kRight;
  if (left.letters != right.letters) return left.letters < right.letters ? kLeft : kRight;
  return random.Range(0, 2) == 0 ? kLeft : kRight;
}

void WordPlacer::Measure(PlacedWord& word) const {
  word.minX = word.minY = INT_MAX;
  word.maxX = -1;
  int fewestCuts = INT_MAX;
  int mostCuts = 0;
  for (int row = 0; row < board.Height(); ++row) {
    for (int col = 0; col < board.Width(); ++col) {
      const BoardCharWord& tile = board[{col, row}];
      if (tile.CallCount != word.number) continue;
      word.minX = std::min(word.minX, col);
      word.maxX = std::max(word.maxX, col);
      word.minY = std::min(word.minY, row);
      fewestCuts = std::min(fewestCuts, tile.cutCount);
      mostCuts = std::max(mostCuts, tile.cutCount);
    }
  }
  // Letters pushed equally often count as uncut: counts 2, 2, 2 give 0, while 0, 2, 2 give 2.
  word.cutCount = fewestCuts == mostCuts ? 0 : mostCuts;
}

}  // namespace palvoro
