/*
 * Runs the board for one word at a time, from the first touched tile to the end of the scene.
 * SetUpGrid takes over the tiles and slots and opens the board; each frame then follows the drag
 * until DragEnd compares the word with the answer. A match closes the board through waitDragEnd,
 * sends the letters flying and counts their landings, and after the last one an event asks for the
 * next scene.
 */
#include "lobby/prologue/tutorial_grid_handler.h"

#include "core/sound/play_sound.h"
#include "puzzle/effects/letter_flight.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

// A shorter drag, such as a tap, is dropped without the shake that a wrong word gets.
constexpr size_t kFewestTiles = 3;
constexpr float kLetterSway = 0.01f;
constexpr float kSceneEndDelay = 0.13f;

// The stage's tile in the row and column that the event names, if there is one.
GameSlotPref* TileNamedBy(GameEvent& ge) {
  // Read into a variable first, because the order in which call arguments are evaluated is
  // unspecified and two reads inside the call could swap row and column.
  const int row = ge.ReadInt();
  return FindSlotByRowCol(Logic().SlotList, row, ge.ReadInt());
}

}  // namespace

void TutorialGridHandler::SetUpGrid(TileList tiles, std::vector<Handle<KXAnswerSlotPref>> slots) {
  BecomeInstance();
  RegisterGameEvent(GameEventType::SetSelectableSlot);
  drag.Clear();
  drag.followsOffBoard = false;
  listSlotpref = std::move(tiles);
  answerSlotListForLogic = std::move(slots);
  std::vector<BoardChar> cells;
  // Keeps the order of listSlotpref, since RepositionSlots uses the grid's indices to find the
  // tiles.
  for (const GameSlotPref* tile : listSlotpref) cells.push_back({tile->Cell(), tile->word()});
  grid = LetterGrid(std::move(cells));
  landedLetters = 0;
  waitDragEnd = false;
  UpdateSelectableWords();
}

std::vector<std::string> TutorialGridHandler::UnfoundWords() const {
  if (waitDragEnd) return {};
  return {answer};
}

void TutorialGridHandler::HandleGameEvent(GameEvent& ge) {
  if (GameSlotPref* tile = TileNamedBy(ge); tile && !waitDragEnd) drag.StartAt(*tile);
}

void TutorialGridHandler::SetDragOver(GameEvent& ge) {
  if (GameSlotPref* tile = TileNamedBy(ge); tile && drag.Selection().empty()) drag.StartAt(*tile);
  drag.ExtendToNearest(listSlotpref);
}

void TutorialGridHandler::OnFrame() {
  if (!waitDragEnd && drag.Follow(listSlotpref)) DragEnd();
}

// On a match waitDragEnd stays true and keeps the board shut until the next SetUpGrid. The
// selection is cleared last, as the comparison, the flight and the removal still read it.
void TutorialGridHandler::DragEnd() {
  if (drag.Selection().size() >= kFewestTiles) {
    Logic().SelectedSlotPrefList = drag.Selection();
    waitDragEnd = drag.Word() == answer;
    if (waitDragEnd) {
      PlaySound(E_SESound::SE_gameplay_17);
      // The letters take off from their tiles before RepositionSlots switches those tiles off.
      GotoAnswerSlotprefList();
      RepositionSlots(drag.Cells());
    } else {
      drag.Shake();
    }
  }
  if (!waitDragEnd) Logic().ClearAnswer();
  drag.Clear();
}

void TutorialGridHandler::RepositionSlots(Run word) {
  // The tiles have to be looked up before Remove empties their cells.
  for (const int index : grid.TilesOn(word)) listSlotpref[index]->SlotObjectOnOff(false);
  grid.Remove(word);
  grid.CloseColumns();
  for (size_t i = 0; i < listSlotpref.size(); ++i)
    if (LetterGrid::IsOnBoard(grid.Tiles()[i])) listSlotpref[i]->SetTileDebug(grid.Tiles()[i]);
}

void TutorialGridHandler::GotoAnswerSlotprefList() {
  const TileList& tiles = drag.Selection();
  const std::vector<Vec2> targets = FlightTargets(tiles, answerSlotListForLogic);
  const float endScale = Logic().answerSlotSize * 0.5f - 0.1f;
  for (size_t i = 0; i < tiles.size(); ++i)
    FlyLetter(*tiles[i], {targets[i], endScale, kLetterSway}, ACTION(*this, OnLetterLanded));
}

void TutorialGridHandler::OnLetterLanded() {
  // Counts landings rather than letters: the first to arrive hides slot 0, the next slot 1. The
  // scene ends when the count equals the number of slots, so each letter has to report exactly
  // once.
  answerSlotListForLogic[landedLetters]->SetActive(false);
  SendGameEvent(GameEventType::Tutorial_answerShown, static_cast<int>(landedLetters));
  if (++landedLetters == answerSlotListForLogic.size()) StartRoutine(StartAnswerSlotLogicCorrect());
}

Routine TutorialGridHandler::StartAnswerSlotLogicCorrect() {
  co_await Seconds(kSceneEndDelay);
  SendGameEvent(GameEventType::Tutorial_GotoNextPlayScene);
}

}  // namespace palvoro
