// The prologue's board: a single word on one row or column. Dragging it flies its letters into the answer
// slots, and the board reports each landing and then the end of the scene. Nothing is hinted, counted or
// saved.
#pragma once

#include <map>

#include "puzzle/answers/answer_slot_pref.h"
#include "puzzle/board/playable_board.h"
#include "puzzle/board/tile_drag.h"
#include "puzzle/rules/letter_grid.h"

namespace palvoro {

class TutorialGridHandler : public GameEventHandler, public PlayableBoard {
 public:
  std::string answer;  // in upper case

  // The slots are in the order of the answer's letters.
  void SetUpGrid(TileList tiles, std::vector<Handle<KXAnswerSlotPref>> slots);

  const TileList& Tiles() const override { return listSlotpref; }
  std::vector<std::string> UnfoundWords() const override;
  bool IsReady() const override { return !waitDragEnd; }

  // Takes the tiles on these cells away. The others fall and close up in the grid, but not on the screen.
  void RepositionSlots(Run word);

  void HandleGameEvent(GameEvent& ge) override;

  // ---- What a stage's board offers too, though the prologue asks for none of it
  using WordsByLetter = std::map<char32_t, std::vector<std::string>>;

  void SetDragOver(GameEvent& ge);
  bool IsSameBoard() const;
  static BoardData ConvertSlotArrToBoardData() { return {}; }
  static void RemoveWordHelper(const std::string& word, char32_t letter, WordsByLetter& remainingWords);
  // The board finds no formable words by itself; it hints at those that it is told of.
  static void CreateSelectableWord(std::string word, int startRow, int startCol, bool isVertical,
                                   bool isReversed);
  void UpdateTileHints(bool animate);
  void ShowTileHint() const;
  void ShowWordHint() const;
  void CheckOffAllHint() const;
  void StartBonusHintShow();
  Routine WaitForBlockDrop();

 private:
  void OnFrame() override;
  void UpdateSelectableWords();
  void DragEnd();
  void GotoAnswerSlotprefList();
  void OnLetterLanded();
  Routine StartAnswerSlotLogicCorrect();

  TileDrag drag;
  LetterGrid grid;  // its tiles are numbered like listSlotpref
  TileList listSlotpref;
  std::vector<Handle<KXAnswerSlotPref>> answerSlotListForLogic;
  std::map<std::string, TileList> tileHintList;
  size_t landedLetters = 0;
  bool waitDragEnd = true;  // no word is waiting to be dragged
};

}  // namespace palvoro
