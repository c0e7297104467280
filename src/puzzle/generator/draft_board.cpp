/*
 * Stores the draft's cells and makes room in them by shifting letters one cell at a time. Both
 * pushes move letters through Pushed, which keeps the cut counts that the placer later reads.
 */
#include "puzzle/generator/draft_board.h"

#include <utility>

namespace palvoro {
namespace {

BoardCharWord Pushed(BoardCharWord& from) {
  // The source is left empty, so a chain of pushes ends with a gap at the requested cell. Moving
  // an empty cell adds no cut.
  BoardCharWord tile = std::exchange(from, {});
  if (tile.IsSet()) ++tile.cutCount;
  return tile;
}

}  // namespace

int DraftBoard::LettersIn(Run run) const {
  int letters = 0;
  for (int i = 0; i < run.length; ++i) letters += (*this)[run[i]].IsSet();
  return letters;
}

void DraftBoard::Write(Run run, std::u32string_view letters, int wordNumber) {
  for (int i = 0; i < run.length; ++i) (*this)[run[i]] = {letters[i], wordNumber};
}

void DraftBoard::PushUp(BoardPosition cell) {
  const int col = cell.xPos;
  int free = cell.yPos;
  while (IsSet(col, free)) ++free;
  // Runs from the top down so that no letter is overwritten: with rows 1 and 2 filled, 2 moves to
  // 3, then 1 to 2.
  for (int row = free; row > cell.yPos; --row) (*this)[{col, row}] = Pushed((*this)[{col, row - 1}]);
}

void DraftBoard::PushAside(BoardPosition cell, int side) {
  const int row = cell.yPos;
  // The search starts at the edge and comes inwards. Pushing column 3 to the left with column 0
  // filled and 1 free moves 2 to 1 and 3 to 2.
  int free = side < 0 ? 0 : width - 1;
  while (free != cell.xPos && IsSet(free, row)) free -= side;
  for (int col = free; col != cell.xPos; col -= side)
    (*this)[{col, row}] = Pushed((*this)[{col - side, row}]);
}

void DraftBoard::Grow() {
  DraftBoard grown(width + 1, height + 1);
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col) grown[{col, row}] = (*this)[{col, row}];
  *this = std::move(grown);
}

}  // namespace palvoro
