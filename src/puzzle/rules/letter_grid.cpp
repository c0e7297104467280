/*
 * Keeps the board as a flat list of tiles, with row 0 at the bottom and both coordinates at -1
 * once a tile is taken out. Remove lets tiles fall, and CloseColumns then slides whole columns
 * together. Columns are found by their bottom tile, so no tile may be left hanging over an empty
 * cell.
 */
#include "puzzle/rules/letter_grid.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace palvoro {
namespace {

// Row, column from the leftmost letter, and letter of each placed cell, in order.
std::vector<std::tuple<int, int, char32_t>> Arrangement(const std::vector<BoardChar>& cells) {
  // Measuring from the leftmost letter makes columns 3 and 4 count as 0 and 1, which is why a
  // board moved sideways compares as equal.
  int left = std::numeric_limits<int>::max();
  for (const BoardChar& cell : cells)
    if (LetterGrid::IsOnBoard(cell)) left = std::min(left, cell.xPos);
  std::vector<std::tuple<int, int, char32_t>> arrangement;
  for (const BoardChar& cell : cells)
    if (LetterGrid::IsOnBoard(cell)) arrangement.emplace_back(cell.yPos, cell.xPos - left, cell.alphabet);
  std::ranges::sort(arrangement);
  return arrangement;
}

}  // namespace

std::optional<int> LetterGrid::TileAt(BoardPosition cell) const {
  // Tiles taken out are skipped, or they would answer to the position -1, -1.
  const auto tile =
      std::ranges::find_if(tiles, [cell](const BoardChar& each) { return IsOnBoard(each) && cell == each; });
  if (tile == tiles.end()) return std::nullopt;
  return static_cast<int>(tile - tiles.begin());
}

std::vector<int> LetterGrid::TilesOn(Run run) const {
  std::vector<int> found;
  for (int i = 0; i < run.length; ++i)
    if (const auto tile = TileAt(run[i])) found.push_back(*tile);
  return found;
}

std::vector<int> LetterGrid::Columns() const {
  std::vector<int> columns;
  for (const BoardChar& tile : tiles)
    if (tile.yPos == 0) columns.push_back(tile.xPos);
  std::ranges::sort(columns);
  return columns;
}

std::vector<int> LetterGrid::Remove(Run run) {
  const BoardPosition last = run.Last();
  std::vector<int> fallen;
  for (int index = 0; index < std::ssize(tiles); ++index) {
    BoardChar& tile = tiles[index];
    if (tile.xPos < run.first.xPos || tile.xPos > last.xPos || tile.yPos < run.first.yPos) continue;
    if (tile.yPos <= last.yPos) {
      tile.xPos = tile.yPos = -1;
    } else {
      // A vertical run of 3 on rows 1 to 3 brings the tile from row 4 down to row 1. A run across
      // takes one tile from each column, so those above drop by one.
      tile.yPos -= run.vertical ? run.length : 1;
      fallen.push_back(index);
    }
  }
  return fallen;
}

std::vector<ColumnMove> LetterGrid::CloseColumns() {
  const std::vector<int> columns = Columns();
  const int count = static_cast<int>(columns.size());
  // Columns without a hole span exactly their count; 0, 1, 3 span 4 but number 3. Returning here
  // leaves the direction unchanged, so only real slides take turns.
  if (count == 0 || columns.back() - columns.front() + 1 == count) return {};

  isRightShift = !isRightShift;
  // For columns 0, 1, 3 a slide to the right starts at 1 and moves 0 to 1 and 1 to 2; a slide to
  // the left starts at 0 and moves 3 to 2.
  const int leftmost = isRightShift ? columns.back() - count + 1 : columns.front();
  std::vector<ColumnMove> moves;
  for (int i = 0; i < count; ++i)
    if (columns[i] != leftmost + i) moves.push_back({columns[i], leftmost + i});
  // Each tile is looked up once by its old column, so a tile going from 0 to 1 is not carried on
  // to 2.
  for (BoardChar& tile : tiles)
    if (const auto move = std::ranges::find(moves, tile.xPos, &ColumnMove::from); move != moves.end())
      tile.xPos = move->to;
  return moves;
}

bool LetterGrid::Rearrange(std::vector<BoardChar> layout) {
  // Worked out on a copy, so that a failure leaves the board as it was.
  std::vector<BoardChar> moved = tiles;
  for (BoardChar& tile : moved) {
    if (!IsOnBoard(tile)) continue;
    const auto cell = std::ranges::find(layout, tile.alphabet, &BoardChar::alphabet);
    if (cell == layout.end()) {
      tile.xPos = tile.yPos = -1;
    } else {
      tile = *cell;
      // A cell is used up once taken, so two tiles with the same letter get different cells.
      layout.erase(cell);
    }
  }
  if (!layout.empty()) return false;
  tiles = std::move(moved);
  return true;
}

bool LetterGrid::LooksLike(const std::vector<BoardChar>& layout) const {
  return Arrangement(tiles) == Arrangement(layout);
}

std::vector<BoardChar> LetterGrid::Mirrored(std::vector<BoardChar> layout, int width) {
  for (BoardChar& cell : layout)
    if (IsOnBoard(cell)) cell.xPos = width - 1 - cell.xPos;
  return layout;
}

}  // namespace palvoro
