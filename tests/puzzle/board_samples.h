// Boards drawn as text, and random sets of words, for the tests and the benchmark of the board's rules.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/strings.h"
#include "puzzle/generator/board_generator.h"
#include "puzzle/generator/draft_board.h"

namespace palvoro {

// The top row comes first; '.' is an empty cell.
using Drawing = std::vector<std::string>;

inline std::vector<BoardChar> TilesOf(const Drawing& drawing) {
  std::vector<BoardChar> tiles;
  for (int row = 0; row < std::ssize(drawing); ++row)
    for (int col = 0; col < std::ssize(drawing.front()); ++col)
      if (const char letter = drawing.rbegin()[row][col]; letter != '.')
        tiles.push_back({{col, row}, static_cast<char32_t>(letter)});
  return tiles;
}

inline Drawing Draw(const std::vector<BoardChar>& tiles, int width, int height) {
  Drawing drawing(height, std::string(width, '.'));
  for (const BoardChar& tile : tiles)
    if (tile.yPos >= 0) drawing.at(height - 1 - tile.yPos).at(tile.xPos) = static_cast<char>(tile.alphabet);
  return drawing;
}

inline DraftBoard DraftOf(const Drawing& drawing) {
  DraftBoard board(static_cast<int>(drawing.front().size()), static_cast<int>(drawing.size()));
  for (const BoardChar& tile : TilesOf(drawing)) board[tile] = {tile.alphabet};
  return board;
}

inline Drawing Draw(const DraftBoard& board) {
  std::vector<BoardChar> tiles;
  for (int row = 0; row < board.Height(); ++row)
    for (int col = 0; col < board.Width(); ++col)
      if (board.IsSet(col, row)) tiles.push_back({{col, row}, board[{col, row}].alphabet});
  return Draw(tiles, board.Width(), board.Height());
}

// 1 to 13 different words of 2 to 10 letters, Latin or Hangul, with every option of the generator drawn too.
inline BoardRequest RandomRequest(Random& random) {
  const char32_t firstLetter = random.Range(0, 2) == 0 ? U'A' : U'가';
  const int alphabet = random.Range(4, 27);
  const int longest = random.Range(2, 11);
  const int count = random.Range(1, 14);

  BoardRequest request{.contentSize = {random.Range(560, 760), random.Range(420, 900)},
                       .tile_forward_rate = random.Range(-1, 5),
                       .allowVertical = random.Range(0, 2) == 0,
                       .isAnnoying = random.Range(0, 3) == 0};
  while (std::ssize(request.words) < count) {
    std::u32string letters(random.Range(2, longest + 1), 0);
    for (char32_t& letter : letters) letter = firstLetter + random.Range(0, alphabet);
    if (std::ranges::count(request.words, ToUtf8(letters)) == 0) request.words.push_back(ToUtf8(letters));
  }
  return request;
}

}  // namespace palvoro
