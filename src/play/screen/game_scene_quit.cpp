/*
 * Takes the player out of a stage, by the back button or to the stage list. Both ask first, except
 * that a daily puzzle goes back without a dialog and keeps its board. Every way out passes through
 * AbandonStage, which shuts off input and sets GameQuit, so that routines still waiting can tell
 * that the stage is over. Going back then plays the tiles' vanishing wave before GoBack loads the
 * next screen, while the stage list skips the wave.
 */
#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/popup/dialogs.h"
#include "core/popup/popup_manager.h"
#include "core/tables/caption_table.h"
#include "engine/ui/button.h"
#include "platform/log.h"
#include "play/screen/game_scene.h"
#include "play/screen/wave.h"
#include "play/story/popup_share.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

constexpr float kWaveTailSeconds = 0.035f;

// The daily puzzle's half-played board is kept apart, and stays.
void DiscardProgress() {
  UserDataManager& player = Player();
  player.ClearAtStageHintData(Logic().CurStage());
  player.ClearCorrectAnswer();
  player.ClearBonusWord(false);
  player.ClearTotalComboCount();
  player.ClearStageSavedBoardData();
  player.ClearOpenedStageSlot(false);
}

void CancelLetterFlights(const Node& screen) {
  // Inactive tiles are searched too, since a hidden tile may still carry a flying letter.
  for (GameSlotPref* tile : screen.GetAllInChildren<GameSlotPref>(Inactive::Include))
    for (Node* child : tile->GetNode().Children())
      if (child->name == Description(E_PrefabName::WordTweenPref)) child->Destroy();
}

void GoBack() {
  LogicManager& logic = Logic();
  logic.InGameOpenType = LogicManager::MainGameOpenType::Lobby;
  if (logic.DailyPuzzle()) {
    LoadScreen(E_ScenePrefab::QF_3003_0_Calender);
    SendGameEvent(GameEventType::EnterInit, false);
    return;
  }

  // Read now, since the lobby ends the story mode.
  const StageRow* storyStage = logic.StoryMode ? logic.CurrentStageInfoData : nullptr;
  logic.SaveGameSlotPref();
  logic.InLobbyOpenType = LogicManager::LobbyOpenType::MainGame;
  LoadScreen(E_ScenePrefab::QF_3000_0_Lobby);
  SendGameEvent(GameEventType::EnterInit);
  if (storyStage) OpenAlbumAt(storyStage->gidx);
}

}  // namespace

// BuildStage calls this once the map is drawn, so the wave finds its order ready when the player
// leaves.
void QFGameScene::ComputeDisappearOrder() {
  gameObjListForDis = WaveOrder(Logic().GetSortedSlotListByDisPoint(*disappearPoint),
                                Logic().GetSortedSlotListByDisPoint(*leftDisappearPoint));
}

Routine QFGameScene::StartDisAppearAnimCouroutine() {
  // WaitUntilAnimEnd serves as a lock: the wave waits for a running animation to let go, then
  // takes it. Releasing it is up to the caller, as StartDisAppearAnim does.
  co_await Until([] { return !Logic().WaitUntilAnimEnd; });
  Logic().WaitUntilAnimEnd = true;
  if (gameObjListForDis.empty()) gameObjListForDis = Logic().GetSortedSlotListByDisPoint(*disappearPoint);

  // A copy, so that the size and the indices hold while the routine is suspended, even if the
  // order is computed again.
  const Tiles tiles = gameObjListForDis;
  const bool staggered = tiles.size() > kLargestUnstaggeredWave;
  size_t next = 0;
  // The batches cut the list into consecutive runs: sizes 2 and 3 would start tiles 0 to 1 in one
  // frame and 2 to 4 in the next. A small board runs through them without waiting.
  for (const size_t batch : WaveBatches(tiles.size())) {
    for (const size_t end = next + batch; next < end; ++next) {
      GameSlotPref* tile = tiles[next];
      if (tile && (!staggered || (tile->GetNode().ActiveInHierarchy() && !Logic().DailyPuzzle())))
        tile->StartSlotPrefAnim(E_Anim::ingame_tile_disappear);
    }
    if (staggered) co_await EndOfFrame();
  }
  if (staggered) co_await Seconds(kWaveTailSeconds);
}

Routine QFGameScene::StartDisAppearAnim() {
  co_await StartDisAppearAnimCouroutine();
  Logic().WaitUntilAnimEnd = false;
}

// The stage is as good as cleared once its last word is on the way to its row.
bool QFGameScene::CanQuit() const {
  // IsClearStage counts only after the board has landed, which is when isGameStart is set.
  return !leaving && !Logic().GameClear() && !Logic().GameQuit && !(isGameStart && IsClearStage());
}

void QFGameScene::OnClickBack() {
  if (!CanQuit()) return;
  if (Logic().DailyPuzzle())
    OnClickBackInside();
  else
    ConfirmQuit(ACTION(*this, OnClickStageFailQuit));
}

void QFGameScene::OnClickStageList() {
  if (CanQuit()) ConfirmQuit(ACTION(*this, ClickStageListInside));
}

void QFGameScene::ConfirmQuit(const Action& leave) {
  LogicManager::TouchGameControl(false);
  // The screen may be gone by the time the dialog answers, hence the handle. Touch stays off if
  // the bonus panel is open, since the board lies behind it.
  const auto stay = [screen = Handle<QFGameScene>(this)] {
    if (screen) LogicManager::TouchGameControl(!screen->isBonusPanelOpen);
  };
  const Handle<QFPopupTwoButton> dialog = PopupManager::Instance().LoadPopup_TwoButton(
      Caption("caption290"), Caption("caption291"), Caption("caption040"), Caption("caption039"), leave, stay,
      false);
  if (!dialog) return;
  dialog->SwapBtnColor();
  // The back button means staying, so it must restore touch itself before it closes the dialog.
  dialog->SetBackBtnAction([stay, dialog] {
    stay();
    dialog->OnClickButton_Close(true);
  });
}

// From here on nothing that is still under way may count towards the stage.
void QFGameScene::AbandonStage() {
  StartBonusWordCloseAnim();
  LogicManager::TouchGameControl(false);
  GetNode().GetOrAdd<InputGate>().closed = true;
  // DropDownBlocks and StopAppearAnim check this after their waits and then leave touch and the
  // buttons alone; CanQuit refuses a second exit.
  Logic().GameQuit = true;
  isGameStart = false;
  CancelLetterFlights(*this);
}

void QFGameScene::OnClickStageFailQuit() {
  SendGameEvent(GameEventType::AnswerSlotPrefOff);
  LogDebug("Quit Stage With Fail");
  // Abandoning comes first, so that a letter still in flight cannot write into progress that has
  // just been cleared.
  AbandonStage();
  DiscardProgress();
  StartRoutine(BackBtnCouroutine());
}

void QFGameScene::ClickStageListInside() {
  AbandonStage();
  DiscardProgress();
  // The dialog makes the screen that it covered current again as it closes, so the map is named after that.
  Invoke(0, [this] {
    Game().SetCurrentUI(E_CurrentUI::StageList, nullptr, false);
    Game().SetBeforeUI(E_CurrentUI::StageList);
    SendGameEvent(GameEventType::BlockCommonBtns, true);
    DestroyUI();
  });
}

void QFGameScene::OnClickBackInside() {
  // If there was a bonus panel to close, this press is spent on it and the stage goes on.
  if (StartBonusWordCloseAnim()) return;
  AbandonStage();
  StartRoutine(BackBtnCouroutine());
}

Routine QFGameScene::BackBtnCouroutine() {
  co_await StartDisAppearAnimCouroutine();
  GoBack();
  DestroyUI();
}

}  // namespace palvoro
