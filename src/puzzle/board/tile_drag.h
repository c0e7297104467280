// Turns the touch into a straight selection of tiles, with its sounds and looks. The stage's board and the
// prologue's each keep one, and decide for themselves what a selection means.
#pragma once

#include "puzzle/board/game_slot_pref.h"

namespace palvoro {

class TileDrag {
 public:
  // Whether a finger that has left the tiles still pulls the selection towards it.
  bool followsOffBoard = true;
  Callback onChanged;

  // Call it every frame. True in the frame in which a drag is let go; the selection stays until Clear.
  bool Follow(const TileList& tiles);
  // Ends a drag that is under way, as if nothing had been selected.
  void Clear();

  // From the tile where the drag began.
  const TileList& Selection() const { return selectableList; }
  std::string Word() const;
  // The selection must not be empty.
  Run Cells() const;
  // Along the selection: the sign of a wrong word.
  void Shake() const;

  // For tiles that report a drag themselves.
  void StartAt(GameSlotPref& tile);
  void ExtendToNearest(const TileList& tiles);

 private:
  void UpdateSelectList(const TileList& tiles, const GameSlotPref& end);
  const GameSlotPref* FindCloseSlot(const TileList& tiles) const;
  void Press(GameSlotPref& tile);

  TileList selectableList;
  Handle<GameSlotPref> startSlotPref;
  bool isDraggable = false;
  int dragSoundCounter = 0;
};

// The tile that can be used in that cell, or none.
GameSlotPref* FindSlotByRowCol(const TileList& tiles, int row, int col);

}  // namespace palvoro
