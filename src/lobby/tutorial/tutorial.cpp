/*
 * Runs an overlay step from the moment it is shown to the tap that ends it. SetUp takes the
 * manager's current row, blocks the game's touches and shows one target. A tap, the back key or a
 * game event then reaches OnClick_ProcessNext, which asks the manager for a further step or calls
 * FinishTutorial. While a copy has a marker to follow, UpdateDescObj and the position event take
 * turns, each answer scheduling the next question. The hint and dictionary popups hide the overlay
 * and carry on from their close callbacks.
 */
#include "lobby/tutorial/tutorial.h"

#include <algorithm>

#include "core/game/game_manager.h"
#include "core/popup/popup_manager.h"
#include "core/sound/play_sound.h"
#include "play/dictionary/popup_dictionary.h"
#include "play/dictionary/popup_dictionary_ad.h"
#include "play/story/popup_desc_hint.h"
#include "puzzle/answers/answer_slot_grid.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

constexpr float kQuerySeconds = 0.05f;
constexpr int kPopupRise = 1000;
// Finding the letter wheel's practice word counts as a tap.
constexpr std::string_view kPracticeWord = "CAR";

// The lobby's tour is the rows whose values count up from 1.
bool TourGoesOnAfter(const TutorialRow& row) {
  // Text that is no number counts as 0, which lies outside the tour.
  const int stop = ParseInt(row.start_cond_v1).value_or(0);
  if (!BelongsTo(row, E_TutoGidxEnum::Lobby) || stop == 0) return false;
  // After a row with value 2, the tour goes on only if the same group has a row with 3. The sum is
  // 64-bit, so the largest int cannot overflow.
  return std::ranges::any_of(
      DT_KX_Tutorial::GetTutorialTableData_ByGidx(row.gidx),
      [&](const TutorialRow* next) { return ParseInt(next->start_cond_v1) == int64_t{stop} + 1; });
}

}  // namespace

void QFTutorial::OnCreate() {
  RegisterGameEvents(
      {GameEventType::CheckAnswer_Success, GameEventType::UpdateTutorialBtnPosition, GameEventType::AutoRun});
  HideUI();
}

void QFTutorial::OnDisable() {
  if (GameManager::Exists()) Game().RemoveBackButtonEvent(ACTION(*this, OnClick_ProcessNext));
}

void QFTutorial::HandleGameEvent(GameEvent& ge) {
  // The overlay registers once, in OnCreate, so events that arrive while it is hidden are dropped
  // here.
  if (!IsActiveAndEnabled()) return;
  switch (ge.eventType) {
    // Finish is set first so that the story step does not go into Wait.
    case GameEventType::AutoRun: nextState = E_NextProcessState::Finish; return OnClick_ProcessNext();
    case GameEventType::CheckAnswer_Success:
      if (ToUpper(ge.ReadString()) == kPracticeWord) OnClick_ProcessNext();
      return;
    case GameEventType::UpdateTutorialBtnPosition: {
      if (!GuidTFPosition) return;
      const float x = ge.ReadFloat();
      GuidTFPosition->SetWorldPosition({x, ge.ReadFloat()});
      const Action askAgain = ACTION(*this, UpdateDescObj);
      // One pending question is enough, even if several answers arrive before it goes out.
      if (!IsInvoking(askAgain.Name())) Invoke(kQuerySeconds, askAgain);
      return;
    }
    default: return;
  }
}

void QFTutorial::SetUp() {
  LogicManager::TouchGameControl(false);
  tutoData = TutorialManager::Instance().currentTutorialData;
  if (!tutoData) return;

  const bool onPlayScreen = BelongsTo(*tutoData, E_TutoGidxEnum::MainGame);
  mainGameTutorial->SetActive(onPlayScreen);
  lobbyTutorial->SetActive(!onPlayScreen);
  mainPanel->SetAlpha(1);
  // HideUI also removes the back key action, so it has to run before AddBackButtonEvent below.
  HideUI();
  SetCurrentUI(*tutoData);
  Game().AddBackButtonEvent(ACTION(*this, OnClick_ProcessNext));
  SendGameEvent(GameEventType::OneTarget_ResolutionNow);
}

void QFTutorial::UpdateDescObj() {
  if (GuidTFPosition && IsActiveAndEnabled())
    SendGameEvent(GameEventType::UpdateTutorialBtnWhere, tutoData->start_cond);
}

void QFTutorial::OnClick_ProcessNext() {
  if (!CheckNextProcess()) return;
  if (stopProcessNext) return FinishTutorial();

  TutorialManager& tutorials = TutorialManager::Instance();
  if (tutorials.TutorialDescCheck()) {
    stopProcessNext = true;
    // CheckTutorial refuses to start anything while a row is current, so the row is cleared first.
    tutorials.currentTutorialData = nullptr;
    tutorials.CheckTutorial("story_stage", std::to_string(Logic().CurStage()));
    return;
  }
  // Cleared for the same reason, but kept in a local because its group is still needed.
  const TutorialRow* row = std::exchange(tutorials.currentTutorialData, nullptr);
  if (!row || !TourGoesOnAfter(*row) || !tutorials.CheckTutorial("", "", row->gidx)) FinishTutorial();
}

// The story and ranking steps end only through their own buttons.
bool QFTutorial::CheckNextProcess() {
  if (!tutoData || nextState == E_NextProcessState::Wait) return false;
  if (tutoData->start_cond == "story_stage" && nextState != E_NextProcessState::Finish) {
    // The first tap on the story step only gets this far. Later taps are ignored until its popup
    // closes or AutoRun arrives.
    nextState = E_NextProcessState::Wait;
    return false;
  }
  return tutoData->start_cond != "ranking_lobby";
}

void QFTutorial::FinishTutorial() {
  HideUI();
  nextState = E_NextProcessState::Ready;
  stopProcessNext = false;
  LogicManager::TouchGameControl(true);
  TutorialManager::Instance().FinishTutorial();
  SendGameEvent(GameEventType::UpdateTutorialTileAndHint);
}

void QFTutorial::OpenDescPopup() {
  PlayClick();
  auto* popup = LoadPopup<KXPopupDescHint>(E_PopupPrefab::QF_4020_0_Popup_DescHint);
  if (!popup) return FinishTutorial();
  popup->onClose = ACTION(*this, OnDescPopupClosed);
  GiveWayTo(*popup);
}

void QFTutorial::OnDescPopupClosed() {
  mainPanel->SetAlpha(1);
  nextState = E_NextProcessState::Finish;
  OnClick_ProcessNext();
  // Finish was meant for that one call, so a step it has started begins at Ready.
  nextState = E_NextProcessState::Ready;
}

void QFTutorial::OpenDictionaryPopup() {
  PlayClick();
  auto* popup = LoadPopup<QFPopupDictionaryAd>(E_PopupPrefab::QF_4002_1_Popup_DictionaryTuto);
  if (!popup) return FinishTutorial();
  popup->onClose = ACTION(*this, FinishTutorial);
  GiveWayTo(*popup);
}

void QFTutorial::OnClickMeetBtn() {
  answerCopy->OnClickButton();
  // An answer without a dictionary form opens nothing.
  if (!QFPopupDictionary::Exists()) return FinishTutorial();
  QFPopupDictionary::Instance().callbackAction = ACTION(*this, FinishTutorial);
  GiveWayTo(QFPopupDictionary::Instance());
}

void QFTutorial::OnClickRankBtn() {
  LoadPopup(E_PopupPrefab::QF_4024_0_Popup_Ranking);
  FinishTutorial();
}

// The popup dims the screen itself, so the overlay waits unseen for it to close.
void QFTutorial::GiveWayTo(QFPopup& popup) {
  int renderQueue = mainPanel->depth + kPopupRise;
  popup.SetRenderQueue(renderQueue);
  // Alpha hides the overlay without disabling it, so OnDisable does not run and events are still
  // handled. SetUp or OnDescPopupClosed makes it visible again.
  mainPanel->SetAlpha(0);
}

}  // namespace palvoro
