/*
 * Works out how many cells a board gets and how large they are drawn. ForWords alternates between
 * the two, since the scale from Fitted decides how many more cells the content area can take.
 */
#include "puzzle/generator/board_data.h"

#include <algorithm>
#include <cstdlib>

namespace palvoro {
namespace {

constexpr float kMaxDrawScale = 1.2f;
constexpr int kMinSide = 3;

// The most cells that fit strictly inside `room`, but no fewer than `cells`.
int Widened(int cells, float cellSize, float room) {
  while (cellSize > 0 && cellSize * static_cast<float>(cells + 1) < room) ++cells;
  return cells;
}

}  // namespace

// Cells (5, 2) and (2, 2) give a horizontal run of 4 from (2, 2); a single cell counts as
// horizontal.
Run Run::Between(BoardPosition a, BoardPosition b) {
  return {.first = {std::min(a.xPos, b.xPos), std::min(a.yPos, b.yPos)},
          .length = std::abs(a.xPos - b.xPos) + std::abs(a.yPos - b.yPos) + 1,
          .vertical = a.yPos != b.yPos};
}

BoardSize BoardSize::Fitted(Vec2 contentSize, int width, int height) {
  const float across = contentSize.x / static_cast<float>(width) / BlockSize;
  const float up = contentSize.y / static_cast<float>(height) / BlockSize;
  return {width, height, std::min({across, up, kMaxDrawScale})};
}

BoardSize BoardSize::ForWords(Vec2 contentSize, int totalWordLength, int maxWordLength) {
  int width = std::max(kMinSide, maxWordLength);
  int height = width;
  // Each round adds at least one cell to a side, so the loop ends. With 20 letters, a longest word
  // of 5 and an area of 1040 by 1560, 5 x 5 is too small; cells of 124.8 then allow 8 x 12.
  while (width * height <= totalWordLength + maxWordLength) {
    const float cellSize = Fitted(contentSize, width, height).DrawScale * BlockSize;
    const int wider = Widened(width, cellSize, contentSize.x);
    const int higher = Widened(height, cellSize, contentSize.y);
    const int forced = wider == width && higher == height ? 1 : 0;
    width = wider + forced;
    height = higher + forced;
  }
  return Fitted(contentSize, width, height);
}

}  // namespace palvoro
