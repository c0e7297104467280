// The prologue's board: a single word on one row or column. Dragging it flies its letters into the answer
// slots, and the board reports each landing and then the end of the scene. Nothing is hinted, counted or
// saved.
#pragma once

#include "puzzle/answers/answer_slot_pref.h"
#include "puzzle/board/playable_board.h"
#include "puzzle/board/tile_drag.h"

namespace palvoro {

class TutorialGridHandler : public GameEventHandler, public PlayableBoard {
 public:
  std::string answer;  // in upper case

  // The slots are in the order of the answer's letters.
  void SetUpGrid(TileList tiles, std::vector<Handle<KXAnswerSlotPref>> slots);

  const TileList& Tiles() const override { return listSlotpref; }
  std::vector<std::string> UnfoundWords() const override;
  bool IsReady() const override { return !waitDragEnd; }

  // What a stage's board offers too, though the prologue asks for none of it.
  void SetDragOver(GameEvent& ge);
  bool IsSameBoard() const;
  void CheckOffAllHint() const;
  void StartBonusHintShow();

  void HandleGameEvent(GameEvent& ge) override;

 private:
  void OnFrame() override;
  void DragEnd();
  void GotoAnswerSlotprefList();
  void OnLetterLanded();
  Routine StartAnswerSlotLogicCorrect();

  TileDrag drag;
  TileList listSlotpref;
  std::vector<Handle<KXAnswerSlotPref>> answerSlotListForLogic;
  size_t landedLetters = 0;
  bool waitDragEnd = true;  // no word is waiting to be dragged
};

}  // namespace palvoro
