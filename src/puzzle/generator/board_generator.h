// Turns a stage's words into a board. Words are laid across each other, longest first; an attempt that leaves
// too many of them whole would be no puzzle, and is thrown away for one on a larger board.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "puzzle/generator/board_data.h"

namespace palvoro {

struct BoardRequest {
  std::vector<std::string> words;    // in upper case
  Vec2 contentSize;                  // the room for the board on screen
  std::optional<BoardSize> oldSize;  // a shuffle keeps the size of the board before
  int tile_forward_rate = -1;        // how many words are laid backwards; if negative, each by even chance
  bool allowVertical = false;
  bool isAnnoying = false;  // scramble everything but one of the shortest words
};

// The board holds exactly the words' letters, in columns without gaps. No word need be readable on it.
BoardData GenerateBoard(const BoardRequest& request, Random& random);

}  // namespace palvoro
