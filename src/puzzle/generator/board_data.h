// A generated board as plain data, and the arithmetic of its size and coordinates.
// Row 0 is the bottom row and column 0 the leftmost.
#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

namespace palvoro {

// The distance between two cells, in board units.
inline constexpr float BlockSize = 104;

struct BoardPosition {
  int xPos = -1;
  int yPos = -1;

  bool operator==(const BoardPosition&) const = default;
};

// A straight line of cells, named by its left or bottom end.
struct Run {
  BoardPosition first;
  int length = 0;
  bool vertical = false;

  // The run between two cells of one row or one column, given in either order.
  static Run Between(BoardPosition a, BoardPosition b);

  BoardPosition operator[](int index) const {
    return vertical ? BoardPosition{first.xPos, first.yPos + index}
                    : BoardPosition{first.xPos + index, first.yPos};
  }
  BoardPosition Last() const { return (*this)[length - 1]; }
};

struct BoardChar : BoardPosition {
  char32_t alphabet = 0;
  int CallCount = -1;  // how many words were laid before this letter's; -1 for a leftover letter
};

// The frame that the tiles stand in. It outlives a board: a shuffle starts from the size of the board before.
struct BoardSize {
  int MaxWidth = 0;
  int MaxHeight = 0;
  float DrawScale = 1;

  // The size for a new board: room for all letters and one long word more, in the shape of the content area.
  static BoardSize ForWords(Vec2 contentSize, int totalWordLength, int maxWordLength);
  // That many cells, scaled to fill the content area.
  static BoardSize Fitted(Vec2 contentSize, int width, int height);

  float GetColPosition(int col) const { return (col - MaxWidth * 0.5f) * BlockSize + BlockSize / 2; }
  static float GetRowPosition(int row) { return (row + 1) * BlockSize; }
  Vec2 Position(BoardPosition cell) const { return {GetColPosition(cell.xPos), GetRowPosition(cell.yPos)}; }
};

struct BoardData {
  std::vector<BoardChar> BoardList;  // row by row from the bottom, each from the left
  int WidthSize = 0;                 // before centring, which may change the frame's width by one
  int HeightSize = 0;
  BoardSize size;
  std::u32string firstAnswerWord;  // the word that an annoying board leaves whole; empty on any other
};

}  // namespace palvoro
