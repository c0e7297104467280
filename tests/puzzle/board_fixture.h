// A board and its answer table without the play screen around them, on a layout that the test draws.
#pragma once

#include "puzzle/answers/answer_table.h"
#include "puzzle/board/hint_state.h"
#include "puzzle/board/starting_point.h"
#include "puzzle/board_samples.h"
#include "puzzle/logic/logic_manager.h"
#include "puzzle/rules/word_search.h"
#include "support/game_fixture.h"

namespace palvoro {

class BoardFixture : public GameFixture {
 protected:
  // Late enough to have none of the help for beginners.
  static constexpr int kStage = 30;

  void SetUp() override;

  // Gives the selected stage these answers instead of its own.
  void UseAnswers(const std::vector<std::string>& answers);
  // Builds the selected stage and begins play. A drawing must hold the letters of the unfound answers.
  void Play(const Drawing& drawing = {});
  void Play(const std::vector<std::string>& answers, const Drawing& drawing);

  // Cells are {column, row}; they need not hold a tile.
  void Press(BoardPosition cell);
  void MoveTo(BoardPosition cell);
  void Release();
  void Drag(BoardPosition from, BoardPosition to);
  // From its first letter to its last.
  void Drag(const SelectableWord& word);
  // The unfound answers that could be dragged on the tiles as they stand.
  static std::vector<SelectableWord> FormableAnswers();
  void DragAnAnswer();
  void Hint(E_HintState hint);
  void Give(E_ItemType item, int count);

  // Read off the tiles' places on screen; a hinted tile is in lower case.
  Drawing Shown() const;
  // The slots of one answer, with '.' for a hidden letter.
  static std::string Slots(const std::string& answer);

  Handle<QFStartingPoint> board;
  Handle<QFAnswerTable> table;

 private:
  void Send(platform::InputEvent::Kind kind);

  Vec2 touch;
};

}  // namespace palvoro
