/*
 * Takes a snapshot of the board on screen, testing at the centre of each usable tile whether that
 * tile's own collider is the one hit there.
 */
#include "app/probe.h"
#include "engine/draw/draw_order.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "puzzle/board/playable_board.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro::probe {

Board CurrentBoard() {
  if (!PlayableBoard::Exists()) return {};
  const PlayableBoard& shown = PlayableBoard::Instance();

  Board board;
  bool uncovered = true;
  const auto colliders = DrawOrder::Colliders();
  for (const GameSlotPref* tile : shown.Tiles()) {
    if (!tile || !tile->IsUsable()) continue;
    const Vec2 centre = tile->gameSlotObj->WorldPosition();
    board.tiles.push_back({tile->Word(), tile->yPos(), tile->xPos, Screen::WorldToPixel(centre)});
    // One tile with another collider over its centre clears the flag for the whole board.
    uncovered &= ColliderAt(centre, colliders) == tile->GetNode().Get<BoxCollider>();
  }
  board.stage = Logic().CurStage();
  // Without tiles `uncovered` stays true, hence the separate test for an empty board.
  board.ready = !board.tiles.empty() && uncovered && shown.IsReady();
  board.unfound = shown.UnfoundWords();
  return board;
}

}  // namespace palvoro::probe
