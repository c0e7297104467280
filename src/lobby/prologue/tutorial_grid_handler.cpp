#include "lobby/prologue/tutorial_grid_handler.h"

#include "core/sound/play_sound.h"
#include "puzzle/effects/letter_flight.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

constexpr size_t kFewestTiles = 3;
constexpr float kLetterSway = 0.01f;
constexpr float kSceneEndDelay = 0.13f;
constexpr float kBonusHintStep = 0.1f;

// The stage's tile in the row and column that the event names, if there is one.
GameSlotPref* TileNamedBy(GameEvent& ge) {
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
  landedLetters = 0;
  waitDragEnd = false;
  Logic().selectableWords.clear();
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

bool TutorialGridHandler::IsSameBoard() const { return Logic().isSameBoard(listSlotpref); }

void TutorialGridHandler::CheckOffAllHint() const {
  for (GameSlotPref* tile : listSlotpref) {
    tile->SlotSelectState = E_SlotSelect::none;
    tile->isHintShow = tile->isHintOpen = false;
    tile->UpdateUIBySelect();
  }
}

void TutorialGridHandler::StartBonusHintShow() {
  float delay = 0;
  for (GameSlotPref* tile : drag.Selection())
    if (tile->EnableHintOpen(delay)) delay += kBonusHintStep;
  drag.Clear();
  waitDragEnd = false;
}

void TutorialGridHandler::OnFrame() {
  if (!waitDragEnd && drag.Follow(listSlotpref)) DragEnd();
}

void TutorialGridHandler::DragEnd() {
  if (drag.Selection().size() >= kFewestTiles) {
    Logic().SelectedSlotPrefList = drag.Selection();
    waitDragEnd = drag.Word() == answer;
    if (waitDragEnd)
      GotoAnswerSlotprefList();
    else
      drag.Shake();
  }
  if (!waitDragEnd) Logic().ClearAnswer();
  drag.Clear();
}

// The word takes every tile with it, so nothing is left to fall or to close up.
void TutorialGridHandler::GotoAnswerSlotprefList() {
  PlaySound(E_SESound::SE_gameplay_17);
  const TileList& tiles = drag.Selection();
  const std::vector<Vec2> targets = FlightTargets(tiles, answerSlotListForLogic);
  const float endScale = Logic().answerSlotSize * 0.5f - 0.1f;
  for (size_t i = 0; i < tiles.size(); ++i) {
    FlyLetter(*tiles[i], {targets[i], endScale, kLetterSway}, ACTION(*this, OnLetterLanded));
    tiles[i]->SlotObjectOnOff(false);
  }
}

void TutorialGridHandler::OnLetterLanded() {
  answerSlotListForLogic[landedLetters]->SetActive(false);
  SendGameEvent(GameEventType::Tutorial_answerShown, static_cast<int>(landedLetters));
  if (++landedLetters == answerSlotListForLogic.size()) StartRoutine(StartAnswerSlotLogicCorrect());
}

Routine TutorialGridHandler::StartAnswerSlotLogicCorrect() {
  co_await Seconds(kSceneEndDelay);
  SendGameEvent(GameEventType::Tutorial_GotoNextPlayScene);
}

}  // namespace palvoro
