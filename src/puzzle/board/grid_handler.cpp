/*
 * Runs a stage's board from set-up to stop and turns a finished drag into a verdict. SetUpGrid
 * copies the tiles into the letter grid, resets the state and subscribes to the play events;
 * before that, only the set-up event is heard. Each frame OnFrame feeds the drag, whose changes
 * respell the answer, and its end leads to DragEnd. There the logic manager judges the word, and
 * the verdict decides whether tiles fall, light up or shake.
 */
#include "puzzle/board/grid_handler.h"

#include "core/tables/tuning_tables.h"
#include "platform/log.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "puzzle/stage/stage_file.h"

namespace palvoro {
namespace {

// Between the tiles that light up after a bonus word.
constexpr float kBonusHintStep = 0.2f;

// Daily puzzles and the story never count as beginner stages, whatever the player's progress.
bool IsBeginnerUpTo(Constraints lastStage) {
  return !Logic().DailyPuzzle() && !Logic().StoryMode &&
         Player().LastStage() <= DT_KX_Constraints::GetConstraints(lastStage);
}

}  // namespace

void GridHandler::OnCreate() {
  drag.onChanged = ACTION(*this, SpellSelection);
  RegisterGameEvent(GameEventType::SetupGrid);
}

void GridHandler::OnDisable() { EndShuffle(); }

void GridHandler::HandleGameEvent(GameEvent& ge) {
  switch (ge.eventType) {
    case GameEventType::SetupGrid: return SetUpGrid();
    case GameEventType::OffGameSceneSpine: return Stop();
    case GameEventType::ShowHint: return StartHint(ge.ReadEnum<E_HintState>());
    case GameEventType::CRY_THUNDER: return ShowThunderHint();
    case GameEventType::LightHintForStoryCallBack: return LightHintStoryCallBack(ge);
    case GameEventType::AnswerSlotPrefAppear: isGameStart = true; return;
    case GameEventType::UpdateTutorialTileAndHint:
      // A lobby tutorial can end while the play screen, its tiles gone, is still fading.
      if (!IsActiveAndEnabled() || Logic().GameQuit) return;
      isGameSceneAniEnd = true;
      return UpdateSelectableWords();
    case GameEventType::SetSelectableSlot: {
      // Read in a statement of its own, because C++ does not fix the order in which a call's
      // arguments are evaluated and two reads in one call could swap row and column.
      const int row = ge.ReadInt();
      GameSlotPref* tile = FindSlotByRowCol(Tiles(), row, ge.ReadInt());
      // No drag starts between the removal of a word and the renewed search for formable ones.
      if (tile && !waitDragEnd) drag.StartAt(*tile);
      return;
    }
    default: return;
  }
}

const TileList& GridHandler::Tiles() const { return Logic().SlotList; }

std::vector<std::string> GridHandler::UnfoundWords() const { return Logic().UnfoundAnswers(); }

// Needs three things at once: touches are allowed, the board is at rest and shuffling is possible.
bool GridHandler::IsReady() const { return TakesTouches() && IsAtRest() && isCanShuffle; }

bool GridHandler::TakesTouches() { return Logic().canTouchGameSlotPref && Player().FirstMainGameTuto(); }

bool GridHandler::IsAtRest() const {
  return isGameStart && numBlocksMoving <= 0 && !waitDragEnd && !Logic().GameClear();
}

void GridHandler::SetUpGrid() {
  BecomeInstance();
  // Routines of the previous stage must end before the state is reset, or they would go on working
  // with the new board.
  StopAllRoutines();
  EndShuffle();
  RegisterGameEvents({GameEventType::SetSelectableSlot, GameEventType::ShowHint,
                      GameEventType::UpdateTutorialTileAndHint, GameEventType::AnswerSlotPrefAppear,
                      GameEventType::OffGameSceneSpine, GameEventType::CRY_THUNDER});

  std::vector<BoardChar> cells;
  // The order of the tile list is kept, since a tile's index in the grid must equal its index in
  // that list.
  for (const auto& tile : Tiles()) cells.push_back({tile->Cell(), tile->word(), tile->CallCount});
  grid = LetterGrid(std::move(cells));
  drag.Clear();
  numBlocksMoving = 0;
  waitDragEnd = isGameStart = isMoveBlockStart = isGameSceneAniEnd = false;
  isViewDragHint = IsBeginnerUpTo(Constraints::finger_drag_stage);
  isViewHint = IsBeginnerUpTo(Constraints::hint_item_stage);

  UpdateSelectableWords();
  UpdateOldHintData();
  if (isViewDragHint || isViewHint) StartRoutine(BlockDropFind());
}

void GridHandler::Stop() {
  StopAllRoutines();
  EndShuffle();
  isGameStart = false;
  // Drops the play events, then takes up the set-up event again so that a later stage can start
  // the board.
  UnregisterGameEvent();
  RegisterGameEvent(GameEventType::SetupGrid);
}

void GridHandler::OnFrame() {
  if (!TakesTouches()) {
    // A popup that opens in the middle of a drag would swallow its release.
    DisSellectAllSelectable();
  } else if (drag.Follow(Tiles())) {
    DragEnd();
  }
}

void GridHandler::SetDragOver(GameEvent& ge) {
  const int row = ge.ReadInt();
  GameSlotPref* tile = FindSlotByRowCol(Tiles(), row, ge.ReadInt());
  if (!tile) return;
  // The first tile reported opens the drag, and later ones only extend it.
  if (drag.Selection().empty()) drag.StartAt(*tile);
  drag.ExtendToNearest(Tiles());
  LogDebug(fmt::format("saveSelectableList : 0||||  selectableList : {}", drag.Selection().size()));
}

void GridHandler::isDragStartPoint() {
  DisSellectAllSelectable();
  waitDragEnd = false;
}

void GridHandler::SpellSelection() const {
  // Respelled from the start on each change, so stepping back over a tile shortens the word
  // without special handling.
  Logic().AnswerList.clear();
  for (const auto& tile : drag.Selection()) tile->UpdateAnswer(true);
}

// A selection below the language's shortest answer is dropped without a verdict. The selection is
// cleared last, because the verdict's handling still reads its tiles and cells.
void GridHandler::DragEnd() {
  if (drag.Selection().empty()) LogWarning("[GridHandler] 아무것도 선택되지 않았습니다.");
  if (std::ssize(drag.Selection()) >= ShortestAnswer(PuzzleLanguage())) {
    Logic().SelectedSlotPrefList = drag.Selection();
    switch (Logic().CheckAnswer()) {
      case Verdict::NewAnswer: RepositionSlots(drag.Cells()); break;
      case Verdict::NewBonus:
      case Verdict::BonusAgain: StartBonusHintShow(); break;
      case Verdict::AnswerAgain:
      case Verdict::Wrong: drag.Shake(); break;
    }
  }
  DisSellectAllSelectable();
}

void GridHandler::DisSellectAllSelectable() {
  // OnFrame comes here on every frame while touches are off, so the answer is cleared only if
  // something was selected.
  if (!drag.Selection().empty()) Logic().ClearAnswer();
  drag.Clear();
}

// The reward for a bonus word: those of its tiles that belong to an answer light up.
void GridHandler::StartBonusHintShow() const {
  const TileList& tiles = drag.Selection();
  Logic().MovingBonuisMagnifier(tiles.front()->gameSlotObj, tiles.back()->gameSlotObj);
  // The delay grows only for tiles that will light up. If the first and third of three tiles
  // qualify, they light at 0 and 0.2 seconds.
  float delay = 0;
  for (const auto& tile : tiles)
    if (tile->EnableHintOpen(delay)) delay += kBonusHintStep;
}

void GridHandler::StartBonusHintShowing() {
  ControlIEnumerator(CheckBonusHintShow(drag.Selection()), "CheckBonusHintShow");
}

// Takes the tiles by value, because the drag's selection may be cleared while the routine waits.
// Each tile is checked when its turn comes, as it may have gone or been lit by then.
Routine GridHandler::CheckBonusHintShow(TileList tiles) {
  for (const auto& tile : tiles) {
    if (!tile || !tile->isHintShow || tile->isHintOpen) co_return;
    tile->StartSlotPrefAnim(E_Anim::ingame_tile_skill);
    co_await RealSeconds(kBonusHintStep);
  }
}

}  // namespace palvoro
