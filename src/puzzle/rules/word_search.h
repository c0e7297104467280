// Finds the words that the player could drag on the board as it stands.
#pragma once

#include <string>
#include <vector>

#include "puzzle/rules/letter_grid.h"

namespace palvoro {

struct SelectableWord {
  std::string word;  // in upper case
  int startRow = 0;  // of its left or bottom tile, whichever way it reads
  int startCol = 0;
  bool isVertical = false;
  bool isReversed = false;  // it reads right to left, or top to bottom

  bool operator==(const SelectableWord&) const = default;
  Run Cells() const;
  std::string ToString() const;
};

// In the order of the tiles they start on. A word is listed at most once for each way of reading, and a tile
// starts at most one word for each.
std::vector<SelectableWord> FindSelectableWords(const LetterGrid& grid,
                                                const std::vector<std::string>& words);

}  // namespace palvoro
