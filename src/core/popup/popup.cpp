/*
 * Runs a popup from set-up to tear-down. Load numbers the panels, prepares the clips, calls
 * Load_Popup and starts the open clip; a close button goes through PopupManager::ClosePopup, which
 * calls Close, and Close leads to Destroy at once or after the clip. QFCommonUIPopup wraps Load
 * and Close to record and restore the current screen.
 */
#include "core/popup/popup.h"

#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/popup/popup_manager.h"
#include "core/sound/play_sound.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"

namespace palvoro {
namespace {

// A layer of their own, so that no state the popup plays can cut its close clip short.
constexpr int kOpenCloseLayer = 100;
constexpr float kCloseGraceSeconds = 0.5f;

}  // namespace

void QFPopup::Load(int& renderQueue, int popupIndex, bool enableAnimation) {
  index = popupIndex;
  SendGameEvent(GameEventType::BlockCommonBtns, false);
  Game().AddBackButtonEvent(ACTION(*this, BackButtonClosePopup));

  mainPanel = GetNode().GetOrAdd<Panel>();
  panelList = {mainPanel};
  for (Panel* panel : FindUiPanelList(*this))
    if (panel != mainPanel) panelList.push_back(panel);
  SetRenderQueue(renderQueue);

  PrepareClips();
  Load_Popup();
  // Load_Popup may already have closed this popup; starting the open clip on the same layer would
  // then cut the close clip short.
  if (enableAnimation && mainAnim && loadAnim && !closing) mainAnim->Restart(loadAnim.name);
}

void QFPopup::PrepareClips() {
  const Node* child = GetNode().Find(kAnimationChild);
  mainAnim = child ? child->Get<Animator>() : nullptr;
  if (!mainAnim) return;
  if (loadAnim) mainAnim->Add(loadAnim, kOpenCloseLayer);
  if (closeAnim)
    mainAnim->Add(Clip(closeAnim).Event(closeAnim.length, ACTION(*this, Destroy)), kOpenCloseLayer);
}

void QFPopup::SetRenderQueue(int& renderQueue) {
  for (Panel* panel : panelList) {
    if (!panel) continue;
    // A popup with three panels that is given 3000 uses 3000 to 3002 and leaves 3003.
    SetPanel(renderQueue++, *panel);
    panel->sortingLayer = LayerId();
  }
  lastRenderQ = renderQueue;
}

void QFPopup::OnClickButton_Close(bool enableAnimation) {
  if (closing) return;
  PlayClick();
  PopupManager::Instance().ClosePopup(index, enableAnimation);
}

void QFPopup::Close(bool enableAnimation) {
  if (std::exchange(closing, true)) return;
  GetNode().GetOrAdd<InputGate>().closed = true;
  if (!enableAnimation || !closeAnim || !mainAnim || !mainAnim->IsActiveAndEnabled()) return Destroy();
  mainAnim->Restart(closeAnim.name);
  // Hiding the popup would end the clip without its event, and leave the back key dead for good.
  Invoke(closeAnim.length + kCloseGraceSeconds, ACTION(*this, Destroy));
}

void QFPopup::Destroy() {
  // The clip's end event and the timed call from Close can both arrive here; only the first does
  // the work.
  if (std::exchange(tornDown, true)) return;
  closing = true;
  if (Panel* panel = std::exchange(mainPanel, nullptr)) panel->SetEnabled(false);
  Destroy_Popup();
  Game().RemoveBackButtonEvent(ACTION(*this, BackButtonClosePopup));
  UnloadObject(*this);
}

void QFCommonUIPopup::Load(int& renderQueue, int popupIndex, bool enableAnimation) {
  using enum E_CurrentUI;
  const E_CurrentUI covered = Game().CurrentUI();
  const bool staysCurrent = covered == Shop || covered == Theme || covered == Share;
  Game().SetBeforeUI(covered);
  Game().SetCurrentUI(staysCurrent ? covered : None, nullptr, false);
  QFPopup::Load(renderQueue, popupIndex, enableAnimation);
}

void QFCommonUIPopup::Close(bool enableAnimation) {
  // Without this check a repeated call would take a second entry off the list before the base
  // class could ignore it.
  if (IsClosing()) return;
  if (auto& covered = Game().BeforeUI(); !covered.empty()) {
    if (Game().CurrentUI() != E_CurrentUI::GameResult && covered.back() != E_CurrentUI::None)
      Game().SetCurrentUI(covered.back(), nullptr, false);
    // Asked again because covered refers to the game's own list, which SetCurrentUI could have
    // changed, and pop_back needs an entry to remove.
    if (!covered.empty()) covered.pop_back();
  }
  QFPopup::Close(enableAnimation);
}

}  // namespace palvoro
