// Plays the board: follows the drag, has it judged, lets tiles fall and columns close, keeps track of the
// words that can be formed, gives the hints and shuffles. The rules are LetterGrid's; this makes the tiles
// follow. Nothing calls it: it listens on the event bus.
#pragma once

#include "core/events/game_event_handler.h"
#include "puzzle/board/hint_state.h"
#include "puzzle/board/playable_board.h"
#include "puzzle/board/tile_drag.h"
#include "puzzle/rules/letter_grid.h"
#include "puzzle/rules/word_search.h"

namespace palvoro {

class GridHandler : public GameEventHandler, public PlayableBoard {
 public:
  void OnCreate() override;
  void OnDisable() override;
  void HandleGameEvent(GameEvent& ge) override;

  const TileList& Tiles() const override;
  std::vector<std::string> UnfoundWords() const override;
  bool IsReady() const override;

  // For a drag that the tiles report themselves.
  void SetDragOver(GameEvent& ge);
  void isDragStartPoint();
  void DisSellectAllSelectable();
  // Lights the selected tiles one after another, up to the first that is lit or belongs to no formable word.
  void StartBonusHintShowing();
  // Has a beginner helped again once the board is at rest. A shuffle renews only the finger.
  void TutorialStart(bool isShuffle);

 private:
  // ---- Set-up and drag: grid_handler.cpp
  void OnFrame() override;
  static bool TakesTouches();
  // Play has begun, and nothing is moving or about to.
  bool IsAtRest() const;
  void SetUpGrid();
  void Stop();
  void SpellSelection() const;
  void DragEnd();
  void StartBonusHintShow() const;
  static Routine CheckBonusHintShow(TileList tiles);

  // ---- Moving tiles: grid_moves.cpp
  void RepositionSlots(Run word);
  void CloseColumns();
  void MoveBlock(int index, bool isColumn);
  void OnBlockMoved(Handle<GameSlotPref> tile, bool bounces);
  Routine WaitForBlockDrop();
  bool CanShuffle() const;
  void PlayShuffle();
  Routine StartShuffle();
  bool UpdateShuffleData();
  std::vector<BoardChar> ShuffledLayout();
  void EndShuffle();

  // ---- Formable words and the help for beginners: grid_words.cpp
  // Starts a free shuffle when no unfound word can be formed.
  void UpdateSelectableWords();
  void UpdateTileHints();
  // From the left or from the bottom, whichever way the word reads.
  TileList TilesOf(const SelectableWord& word) const;
  void SaveBlocksToBoardData() const;
  void UpdateOldHintData();
  Routine BlockDropFind();
  void FindDragFiingerWord() const;

  // ---- Hints: grid_hints.cpp
  void StartHint(E_HintState state);
  void ShowTileHint();
  void ShowWordHint();
  void ShowShuffleHint();
  void ShowFirstLetterHint();
  void ShowThunderHint();
  bool findMagniHInt();
  bool findWordHint(bool isPet);
  void TryStoryWordHint(bool isThunder, bool isPet);
  static void LightHintStoryCallBack(GameEvent& ge);

  LetterGrid grid;          // its tiles are numbered like LogicManager::SlotList
  LetterGrid shuffledFrom;  // the board as it was when the shuffle was asked for
  TileDrag drag;
  std::vector<SelectableWord> selectableWords;
  int numBlocksMoving = 0;
  bool waitDragEnd = false;  // a word has gone, and the formable words are not yet known again
  bool isCanShuffle = true;
  bool isGameStart = false;

  bool isViewDragHint = false;  // the first stages show a finger on a word
  bool isViewHint = false;      // and the next few a free letter
  bool isMoveBlockStart = false;
  bool isGameSceneAniEnd = false;
};

}  // namespace palvoro
