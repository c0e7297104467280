// The board while it is played, without anything to see: which letter stands where, what falls when a word is
// taken out, and how the columns close up. The board view mirrors it with tile objects.
#pragma once

#include <optional>
#include <vector>

#include "puzzle/generator/board_data.h"

namespace palvoro {

struct ColumnMove {
  int from = 0;
  int to = 0;

  bool operator==(const ColumnMove&) const = default;
};

// A tile is known by its index in the list that the grid was made from, and keeps that number for good.
class LetterGrid {
 public:
  LetterGrid() = default;
  explicit LetterGrid(std::vector<BoardChar> tiles) : tiles(std::move(tiles)) {}

  // A tile that was taken out stays in the list, without a position.
  const std::vector<BoardChar>& Tiles() const { return tiles; }
  static bool IsOnBoard(const BoardChar& tile) { return tile.yPos >= 0; }
  std::optional<int> TileAt(BoardPosition cell) const;
  // The tiles on the run's cells, from its left or bottom end; gaps are left out.
  std::vector<int> TilesOn(Run run) const;
  // The columns that hold tiles, from the left.
  std::vector<int> Columns() const;

  // Takes the run's tiles out and lets those above fall. Returns the tiles that fell.
  std::vector<int> Remove(Run run);
  // Closes the holes between columns: the first time by sliding to the right, then to either side in turn.
  std::vector<ColumnMove> CloseColumns();
  // Moves every tile to a cell of the new layout that has its letter; one that finds none leaves the board.
  // If the layout needs a letter that the board lacks, nothing moves and the result is false.
  bool Rearrange(std::vector<BoardChar> layout);
  // Whether the layout would stand the letters towards each other as the tiles on the board stand now. A
  // board moved over by some columns, or put in a wider frame, looks the same to a player.
  bool LooksLike(const std::vector<BoardChar>& layout) const;
  // The layout with left and right changed round, in a frame this wide. Gravity still holds, and a word
  // across reads backwards, which is as good to drag.
  static std::vector<BoardChar> Mirrored(std::vector<BoardChar> layout, int width);

 private:
  std::vector<BoardChar> tiles;
  bool isRightShift = false;  // the direction of the last slide
};

}  // namespace palvoro
