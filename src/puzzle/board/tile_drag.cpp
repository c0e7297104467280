/*
 * Turns the touch, looked at once a frame, into a run of tiles along one row or column. Follow
 * fixes the start tile and passes later ones to UpdateSelectList, which rebuilds the run from the
 * start, presses the tiles that joined and lets go of those that left. The selection outlives the
 * release, so the owner can read it before calling Clear.
 */
#include "puzzle/board/tile_drag.h"

#include "core/sound/play_sound.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "puzzle/board/haptics.h"

namespace palvoro {
namespace {

int Sign(int number) { return (number > 0) - (number < 0); }

bool AreInLine(const GameSlotPref& a, const GameSlotPref& b) {
  return a.yPos() == b.yPos() || a.xPos == b.xPos;
}

bool Contains(const TileList& tiles, const GameSlotPref* tile) {
  return std::ranges::count(tiles, tile, &Handle<GameSlotPref>::Get) > 0;
}

void LetGo(GameSlotPref& tile) {
  tile.animationPlaying = false;
  tile.cantDragOver = false;
  tile.StartSlotPrefAnim(E_Anim::ingame_tile_click_color_disappear);
  // Only the drag's own state is taken back; any other state the tile has been given stays.
  if (tile.SlotSelectState == E_SlotSelect::selected) tile.SlotSelectState = E_SlotSelect::none;
  tile.UpdateUIBySelect();
}

}  // namespace

GameSlotPref* FindSlotByRowCol(const TileList& tiles, int row, int col) {
  for (GameSlotPref* tile : tiles)
    if (tile && tile->Cell() == BoardPosition{col, row} && tile->IsUsable()) return tile;
  return nullptr;
}

bool TileDrag::Follow(const TileList& tiles) {
  const TouchState& touch = Touch();
  if (!isDraggable && !touch.pressed) return false;
  // A board that is taken down under the finger ends the drag with nothing spelt.
  if (isDraggable &&
      (!startSlotPref || std::ranges::any_of(selectableList, [](const auto& tile) { return !tile; }))) {
    Clear();
    return false;
  }

  const BoxCollider* hit = ColliderAt(touch.position);
  // hit and tile are kept apart: no collider at all means the finger is off the board, while a
  // collider without a usable tile leaves the selection as it is.
  GameSlotPref* tile = hit ? hit->GetNode().Get<GameSlotPref>() : nullptr;
  if (tile && !tile->IsUsable()) tile = nullptr;

  // The first frame only fixes the start tile. It joins the selection in a later frame, as the end
  // of its own run.
  if (!isDraggable) {
    startSlotPref = tile;
    isDraggable = tile != nullptr;
  } else if (!hit) {
    if (followsOffBoard) ExtendToNearest(tiles);
  } else if (tile && startSlotPref && AreInLine(*tile, *startSlotPref)) {
    UpdateSelectList(tiles, *tile);
  }
  // Stays true in later frames as well until Clear resets isDraggable, so an owner that skips
  // Clear would handle the same release again.
  return isDraggable && !touch.held;
}

void TileDrag::Clear() {
  for (GameSlotPref* tile : selectableList)
    if (tile) LetGo(*tile);
  selectableList.clear();
  startSlotPref = nullptr;
  isDraggable = false;
  dragSoundCounter = 0;
}

std::string TileDrag::Word() const {
  std::string word;
  for (const auto& tile : selectableList) word += tile->Word();
  return word;
}

Run TileDrag::Cells() const {
  return Run::Between(selectableList.front()->Cell(), selectableList.back()->Cell());
}

void TileDrag::Shake() const {
  // Cells is asked only inside the loop, so an empty selection never reaches its front and back.
  for (const auto& tile : selectableList) tile->Shake(!Cells().vertical);
}

void TileDrag::StartAt(GameSlotPref& tile) {
  startSlotPref = tile;
  if (!Contains(selectableList, &tile)) selectableList.push_back(tile);
}

void TileDrag::ExtendToNearest(const TileList& tiles) {
  if (const GameSlotPref* nearest = FindCloseSlot(tiles)) UpdateSelectList(tiles, *nearest);
}

// The run stops short of the end tile where there is a gap.
void TileDrag::UpdateSelectList(const TileList& tiles, const GameSlotPref& end) {
  if (!startSlotPref) return;
  const BoardPosition start = startSlotPref->Cell();
  // The end must be in line with the start, which both callers check, so one step is zero. From
  // column 1 to column 4 of a row the steps are 1 and 0; if column 3 is empty, the run holds
  // columns 1 and 2.
  const int colStep = Sign(end.xPos - start.xPos);
  const int rowStep = Sign(end.yPos() - start.yPos);
  TileList run;
  for (int i = 0; i < Run::Between(start, end.Cell()).length; ++i) {
    GameSlotPref* tile = FindSlotByRowCol(tiles, start.yPos + i * rowStep, start.xPos + i * colStep);
    if (!tile) break;
    run.push_back(tile);
  }
  // A resting finger brings the same run every frame; without this return, onChanged would be
  // called each time.
  if (std::ranges::equal(run, selectableList, {}, &Handle<GameSlotPref>::Get, &Handle<GameSlotPref>::Get))
    return;

  // animationPlaying marks the tiles already pressed, so only newcomers sound and tick.
  for (GameSlotPref* tile : run)
    if (!tile->animationPlaying) Press(*tile);
  for (GameSlotPref* tile : selectableList) {
    if (!tile || Contains(run, tile)) continue;
    IOSTaptic::BlockSuccess();
    LetGo(*tile);
  }
  // Replaced only after the old list has shown which tiles left, and before the call, so that the
  // listener reads the new selection.
  selectableList = std::move(run);
  Call(onChanged);
}

// Of two tiles that are equally near, one in the start tile's column wins.
const GameSlotPref* TileDrag::FindCloseSlot(const TileList& tiles) const {
  const GameSlotPref* start = startSlotPref;
  if (!start) return nullptr;
  // Pairs compare by distance first, then false before true: at 40 each, (40, false) in the
  // start's column beats (40, true).
  const auto rank = [start](const GameSlotPref& tile) {
    return std::pair((tile.gameSlotObj->WorldPosition() - Touch().position).Length(),
                     tile.xPos != start->xPos);
  };
  const GameSlotPref* nearest = nullptr;
  for (const GameSlotPref* tile : tiles)
    if (tile && tile != start && tile->IsUsable() && AreInLine(*tile, *start))
      if (!nearest || rank(*tile) < rank(*nearest)) nearest = tile;
  return nearest;
}

// Each new tile of a drag sounds a step higher.
void TileDrag::Press(GameSlotPref& tile) {
  tile.StartSlotPrefAnim(E_Anim::ingame_tile_click_color_appear);
  tile.StartSlotPrefAnim(E_Anim::ingame_tile_click);
  tile.animationPlaying = true;
  tile.SlotSelectState = E_SlotSelect::selected;
  IOSTaptic::BlockSuccess();
  // Letting go of a tile does not lower the counter, so taking it up again sounds higher still, up
  // to tile_10, which then repeats.
  PlaySound(std::min(static_cast<E_TileSound>(dragSoundCounter++), E_TileSound::tile_10));
}

}  // namespace palvoro
