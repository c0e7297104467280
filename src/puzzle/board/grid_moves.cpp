#include "core/game_log.h"
#include "core/sound/play_sound.h"
#include "player/user_data_manager.h"
#include "puzzle/board/game_table_group.h"
#include "puzzle/board/grid_handler.h"
#include "puzzle/board/stone_shadow.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {

void GridHandler::RepositionSlots(Run word) {
  SendGameEvent(GameEventType::UpdateTutorialFingerHint, false);
  for (const int index : grid.TilesOn(word)) Tiles()[index]->SlotObjectOnOff(false);
  for (const int index : grid.Remove(word)) MoveBlock(index, false);
  CloseColumns();
  if (numBlocksMoving > 0) TutorialStart(false);
  SaveBlocksToBoardData();
  ControlIEnumerator(WaitForBlockDrop(), "WaitForBlockDrop");
}

void GridHandler::CloseColumns() {
  const std::vector<ColumnMove> moves = grid.CloseColumns();
  for (const ColumnMove& move : moves)
    for (int row = 0; const auto index = grid.TileAt({move.to, row}); ++row) MoveBlock(*index, true);

  // Each column keeps its own shadow, which slides in from where its tiles came from.
  LogicManager& logic = Logic();
  logic.UpdateShadowPosition();
  for (const ColumnMove& move : moves)
    if (Node* shadow = logic.OpenShadowPop(move.to))
      shadow->Get<KXStoneShadow>()->Move({logic.boardSize.GetColPosition(move.from), 0}, shadow->position);
}

// The tile takes its new cell at once; only its picture is late.
void GridHandler::MoveBlock(int index, bool isColumn) {
  const Handle<GameSlotPref> tile = Tiles()[index];
  const BoardChar& cell = grid.Tiles()[index];
  tile->SetTileDebug(cell);
  ++numBlocksMoving;
  tile->Move(tile->GetNode().position, Logic().boardSize.Position(cell),
             ACTION(*this, OnBlockMoved, tile, !isColumn), isColumn);
}

void GridHandler::OnBlockMoved(Handle<GameSlotPref> tile, bool bounces) {
  --numBlocksMoving;
  if (bounces) tile->StartSlotPrefAnim(E_Anim::ingame_tile_fall);
}

Routine GridHandler::WaitForBlockDrop() {
  waitDragEnd = true;
  co_await NextFrame();
  waitDragEnd = false;
  UpdateSelectableWords();
}

bool GridHandler::CanShuffle() const { return isCanShuffle && !Logic().UnfoundAnswers().empty(); }

void GridHandler::PlayShuffle() {
  if (!CanShuffle()) return;
  SendGameEvent(GameEventType::UpdateTutorialFingerHint, false);
  isCanShuffle = false;
  Logic().shufflePlaying = true;
  shuffledFrom = grid;
  StartRoutine(StartShuffle());
}

// One new layout a frame, until a word can be formed.
Routine GridHandler::StartShuffle() {
  do {
    co_await NextFrame();
  } while (UpdateShuffleData() && selectableWords.empty());
  EndShuffle();
}

bool GridHandler::UpdateShuffleData() {
  LogicManager& logic = Logic();
  if (logic.UnfoundAnswers().empty()) return false;
  const bool fits = grid.Rearrange(ShuffledLayout());
  logic.BoardDataReset();
  if (!fits) {
    QFLogError("[GridHandler] The board lacks letters of the unfound words.");
    return false;
  }

  Player().ClearAtStageHintData(logic.CurStage());
  PlaySound(E_SESound::tile_stack);
  DisSellectAllSelectable();
  for (const auto& tile : Tiles()) {
    tile->SlotSelectState = E_SlotSelect::none;
    tile->isHintOpen = false;
    if (LetterGrid::IsOnBoard(grid.Tiles()[tile->Idx])) {
      MoveBlock(tile->Idx, false);
    } else {
      tile->SlotObjectOnOff(false);
    }
  }
  TutorialStart(true);

  // The groups may not have dropped in yet.
  for (const auto& group : logic.tableGroupList) group->UpdateColumns();
  logic.UpdateShadowPosition();
  SendGameEvent(GameEventType::SetSlotSize);
  UpdateSelectableWords();
  return true;
}

// A shuffle that gave the tiles back as they were would look to the player as if it did nothing, and it
// is paid for. The generator often draws the same board again for few words, so it is asked a few times
// more; if it keeps to that board, the board is mirrored, which leaves only a board that is its own mirror
// image as it was, such as one of a single letter: there is no other way to lay that out.
std::vector<BoardChar> GridHandler::ShuffledLayout() {
  constexpr int kDraws = 16;
  LogicManager& logic = Logic();
  const BoardSize size = logic.boardSize;
  std::vector<BoardChar> layout;
  for (int draw = 0; draw < kDraws; ++draw) {
    logic.boardSize = size;  // a board grown for one draw would crowd the next
    layout = logic.UpdateBoardData().BoardList;
    if (!shuffledFrom.LooksLike(layout)) return layout;
  }
  return LetterGrid::Mirrored(std::move(layout), logic.boardSize.MaxWidth);
}

void GridHandler::EndShuffle() {
  isCanShuffle = true;
  if (LogicManager::Exists()) Logic().shufflePlaying = false;
}

}  // namespace palvoro
