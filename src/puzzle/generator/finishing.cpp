/*
 * Completes a draft and converts it into board data. The first two steps still change the draft's
 * cells, RemoveBlankBox copies the letters out with new coordinates, and MoveBoardCenter then
 * shifts those and fixes the frame. Letters that need a new cell go through PutInFreeCell, which
 * scans from the bottom left.
 */
#include "puzzle/generator/finishing.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace palvoro {
namespace {

std::optional<BoardPosition> FirstFreeCell(const DraftBoard& board, std::span<const int> avoidedColumns) {
  for (int row = 0; row < board.Height(); ++row)
    for (int col = 0; col < board.Width(); ++col)
      if (!board.IsSet(col, row) && std::ranges::count(avoidedColumns, col) == 0) return {{col, row}};
  return std::nullopt;
}

// A board is sized to have more cells than letters, so there is always a place.
void PutInFreeCell(DraftBoard& board, BoardCharWord tile, std::span<const int> avoidedColumns = {}) {
  auto cell = FirstFreeCell(board, avoidedColumns);
  if (!cell) cell = FirstFreeCell(board, {});
  // `value()` throws if even the second search finds no free cell.
  board[cell.value()] = tile;
}

// Pairs a random half of the letters with the other half and lets each pair change places.
void Scramble(DraftBoard& board, Random& random) {
  std::vector<BoardPosition> rest;
  for (int col = 0; col < board.Width(); ++col)
    for (int row = 0; row < board.Height(); ++row)
      if (board.IsSet(col, row)) rest.push_back({col, row});

  std::vector<BoardPosition> drawn;
  // Stops once at least half are drawn. Of 5 letters 3 are drawn and 2 remain, so two pairs change
  // places and one letter stays. Only filled cells take part, which keeps the outline of the pile.
  while (drawn.size() < rest.size()) {
    const auto pick = rest.begin() + random.Range(0, static_cast<int>(rest.size()));
    drawn.push_back(*pick);
    rest.erase(pick);
  }
  for (size_t i = 0; i < rest.size(); ++i) std::swap(board[rest[i]], board[drawn[i]]);
}

// For each column the row above its highest letter; 0 for an empty one.
std::vector<int> Skyline(const DraftBoard& board) {
  std::vector<int> skyline(board.Width());
  for (int col = 0; col < board.Width(); ++col)
    for (int row = 0; row < board.Height(); ++row)
      if (board.IsSet(col, row)) skyline[col] = row + 1;
  return skyline;
}

std::vector<Run> SpotsOnTop(std::span<const int> skyline, int boardHeight, int length) {
  std::vector<Run> spots;
  const int columns = static_cast<int>(skyline.size());
  // An empty column is no spot, as the word is meant to stand on letters.
  for (int col = 0; col < columns; ++col)
    if (skyline[col] > 0 && skyline[col] + length <= boardHeight)
      spots.push_back({{col, skyline[col]}, length, true});
  for (int col = 0; col + length < columns; ++col) {
    // The run lies level with the lowest of its columns: over skylines 3, 2 and 4 it takes row 2,
    // where the first and third columns may hold letters that must make way.
    const auto [lowest, highest] = std::ranges::minmax(skyline.subspan(col, length));
    if (lowest > 0 && highest < boardHeight) spots.push_back({{col, lowest}, length, false});
  }
  return spots;
}

}  // namespace

void ChargeEmptySlot(DraftBoard& board, std::u32string_view letters, std::span<const int> avoidedColumns) {
  for (const char32_t letter : letters) PutInFreeCell(board, {letter}, avoidedColumns);
}

void MakeAnnoyingBoard(DraftBoard& board, std::u32string word, int wordNumber, Random& random) {
  Scramble(board, random);

  const int length = static_cast<int>(word.size());
  // Taken once, before any growth, so added columns offer no spots. Each growth adds a row, and
  // above a filled column that makes enough room in the end: skyline 5 and a word of 4 need a
  // height of 9. With no letter on the board the loop would not end.
  const std::vector<int> skyline = Skyline(board);
  std::vector<Run> spots;
  while ((spots = SpotsOnTop(skyline, board.Height(), length)).empty()) board.Grow();

  const Run spot = spots[random.Range(0, static_cast<int>(spots.size()))];
  if (random.Range(0, 2) == 0) std::ranges::reverse(word);
  for (int i = 0; i < length; ++i) {
    // The word's letter is written before the displaced one looks for a cell, so it cannot be
    // covered. A displaced letter may land further along the run; it is then lifted out again when
    // the loop gets there.
    const BoardCharWord displaced = std::exchange(board[spot[i]], {word[i], wordNumber});
    if (displaced.IsSet()) PutInFreeCell(board, displaced);
  }
}

BoardData RemoveBlankBox(const DraftBoard& board) {
  BoardData data{.WidthSize = board.Width(), .HeightSize = board.Height()};
  int toCol = 0;
  for (int col = 0; col < board.Width(); ++col) {
    int toRow = 0;
    // Counting only filled cells closes the gaps: letters in rows 0, 2 and 5 land in rows 0, 1 and
    // 2.
    for (int row = 0; row < board.Height(); ++row)
      if (const BoardCharWord& tile = board[{col, row}]; tile.IsSet())
        data.BoardList.push_back({{toCol, toRow++}, tile.alphabet, tile.CallCount});
    // Empty columns to the left of the first letter stay.
    if (toRow > 0 || data.BoardList.empty()) ++toCol;
  }
  std::ranges::sort(data.BoardList, {},
                    [](const BoardChar& tile) { return std::pair(tile.yPos, tile.xPos); });
  return data;
}

void MoveBoardCenter(BoardData& data, Vec2 contentSize, int maxWordLength, int totalWordLength) {
  int width = data.WidthSize;
  if (!data.BoardList.empty()) {
    const auto [leftmost, rightmost] = std::ranges::minmax(data.BoardList, {}, &BoardChar::xPos);
    const int used = rightmost.xPos - leftmost.xPos + 1;
    // Equal margins need the frame and the used columns to be both odd or both even. With 5 used
    // of 8, the frame becomes 7 if that still fits the longest word and leaves enough cells,
    // otherwise 9.
    if (used % 2 != width % 2) {
      const bool narrowerWillDo =
          width - 1 >= maxWordLength && (width - 1) * data.HeightSize > totalWordLength + maxWordLength;
      width += narrowerWillDo ? -1 : 1;
    }
    // The division is exact after the adjustment: 5 used of 7 leaves a margin of 1 on each side.
    const int shift = (width - used) / 2 - leftmost.xPos;
    for (BoardChar& tile : data.BoardList) tile.xPos += shift;
  }
  data.size = BoardSize::Fitted(contentSize, width, data.HeightSize);
}

}  // namespace palvoro
