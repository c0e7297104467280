/*
 * Works out which unfound answers can be formed on the board, publishes that list and keeps the
 * tiles' hint marks in step with it. UpdateSelectableWords leads: it refreshes the marks, then
 * either announces the words or turns to PlayShuffle. The beginner's hint runs beside it as a
 * routine, which waits on flags that TutorialStart sets and on the count of moving blocks.
 */
#include "player/user_data_manager.h"
#include "puzzle/board/grid_handler.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

constexpr float kPauseBeforeTutorialHint = 0.5f;
// The save holds a hinted tile's column and row in hundreds.
constexpr float kSavedCellSize = 100;

}  // namespace

void GridHandler::UpdateSelectableWords() {
  selectableWords = FindSelectableWords(grid, Logic().UnfoundAnswers());
  Logic().selectableWords = selectableWords;
  UpdateTileHints();
  // With no answers left the list is empty too, and PlayShuffle then returns at once. It also does
  // nothing while a shuffle is running, whose own loop draws the next layout.
  if (selectableWords.empty()) return PlayShuffle();
  SendGameEvent(GameEventType::UpdateSelectableWords, InSlot{selectableWords});
  Logic().Call_AnswerSlotGridLine();
}

void GridHandler::UpdateTileHints() {
  Logic().hintWordList.clear();
  // All marks go down before any goes up, so a tile shared by two words stays marked.
  for (const auto& tile : Tiles()) tile->isHintShow = false;
  for (const SelectableWord& word : selectableWords) {
    Logic().hintWordList.push_back(word.word);
    for (const auto& tile : TilesOf(word)) tile->isHintShow = true;
  }
  // A tile keeps its hint colour only while its word can be formed.
  for (const auto& tile : Tiles()) {
    tile->isHintOpen &= tile->isHintShow;
    tile->UpdateUIBySelect();
  }
}

TileList GridHandler::TilesOf(const SelectableWord& word) const {
  TileList tiles;
  for (const int index : grid.TilesOn(word.Cells())) tiles.push_back(Tiles()[index]);
  return tiles;
}

void GridHandler::SaveBlocksToBoardData() const {
  const int stage = Logic().CurStage();
  // Written afresh, so that no hint stays behind in a cell its tile has left.
  Player().ClearAtStageHintData(stage);
  for (const auto& tile : Tiles())
    if (!tile->IsBlank() && tile->isHintShow && tile->isHintOpen)
      Player().SetStageHintDataSave(stage, tile->xPos * kSavedCellSize, tile->yPos() * kSavedCellSize);
}

// The board is a new one, so only the number of hinted tiles can be given back.
void GridHandler::UpdateOldHintData() {
  const int stage = Logic().CurStage();
  // Counted before the clear, which would lose the number. If 5 are owed and the first two words
  // have 3 and 4 letters, the first is marked whole and the second on 2 tiles.
  size_t owed = Player().GetStageHintDataPos(stage).size();
  Player().ClearAtStageHintData(stage);
  for (const SelectableWord& word : selectableWords) {
    for (const auto& tile : TilesOf(word)) {
      if (owed == 0) return;
      --owed;
      tile->isHintOpen = true;
      tile->SetHintTileBG();
    }
  }
}

// Helps a beginner again each time the board has changed and come to rest.
Routine GridHandler::BlockDropFind() {
  for (;;) {
    co_await Until([this] { return isGameSceneAniEnd; });
    co_await Seconds(kPauseBeforeTutorialHint);
    isGameSceneAniEnd = false;
    if (isViewDragHint) {
      FindDragFiingerWord();
    } else {
      findWordHint(false);
    }
    // Both waits are needed, in this order: the count of moving blocks is also zero before a move
    // begins, so the second alone would pass at once.
    co_await Until([this] { return isMoveBlockStart; });
    co_await Until([this] { return numBlocksMoving <= 0; });
    isMoveBlockStart = false;
  }
}

void GridHandler::TutorialStart(bool isShuffle) {
  // The drag hint comes back after any change of the board, the other hint only after one that is
  // no shuffle.
  if (!isViewDragHint && (!isViewHint || isShuffle)) return;
  isMoveBlockStart = true;
  isGameSceneAniEnd = false;
}

void GridHandler::FindDragFiingerWord() const {
  if (Logic().GameClear() || selectableWords.empty()) return;
  const SelectableWord& word = selectableWords.front();
  const Run cells = word.Cells();
  Vec2 from = Logic().boardSize.Position(cells.first);
  Vec2 to = Logic().boardSize.Position(cells.Last());
  // The finger has to start at the word's first letter, which for a reversed word is at the far
  // end.
  if (word.isReversed) std::swap(from, to);
  SendGameEvent(GameEventType::UpdateTutorialFingerHint, true, from.x, from.y, to.x, to.y, word.isVertical,
                cells.length);
}

}  // namespace palvoro
