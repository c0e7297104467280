// The grid that the generator works on. Unlike a finished board it may have gaps and floating letters, and
// every letter remembers which word it came from and how often it has been pushed aside.
#pragma once

#include <string_view>
#include <vector>

#include "puzzle/generator/board_data.h"

namespace palvoro {

struct BoardCharWord {
  char32_t alphabet = 0;
  int CallCount = -1;  // the number of its word, in the order of laying
  int cutCount = 0;    // single-cell pushes since it was laid

  bool IsSet() const { return alphabet != 0; }
};

class DraftBoard {
 public:
  DraftBoard(int width, int height) : width(width), height(height), cells(width * height) {}

  int Width() const { return width; }
  int Height() const { return height; }
  BoardCharWord& operator[](BoardPosition at) { return cells[at.yPos * width + at.xPos]; }
  const BoardCharWord& operator[](BoardPosition at) const { return cells[at.yPos * width + at.xPos]; }
  bool IsSet(int col, int row) const { return (*this)[{col, row}].IsSet(); }

  int LettersIn(Run run) const;
  // The cell and everything above it.
  Run ColumnFrom(BoardPosition cell) const { return {cell, height - cell.yPos, true}; }

  // Writes the letters in the run's own order: left to right, or bottom to top.
  void Write(Run run, std::u32string_view letters, int wordNumber);
  // Empties the cell by lifting its letter, and those resting on it, one row. A cell above must be free.
  void PushUp(BoardPosition cell);
  // Empties the cell by moving its row one column to the left (-1) or right (+1), as far as the outermost
  // free cell of that side. Without such a cell nothing moves.
  void PushAside(BoardPosition cell, int side);
  // Adds an empty column on the right and an empty row on top.
  void Grow();

 private:
  int width;
  int height;
  std::vector<BoardCharWord> cells;
};

}  // namespace palvoro
