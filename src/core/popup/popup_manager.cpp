/*
 * Keeps the list of open popups, oldest first, and hands out their indices and render queues.
 * LoadPopup creates a popup, lists it and lets it number its panels from curRenderQ; ClosePopup
 * finds it by index, unlists it, starts its close and has Restack renumber the rest. The dialog
 * helpers go through LoadPopup and then fill in texts and actions.
 */
#include "core/popup/popup_manager.h"

#include "core/loading/load_manager.h"
#include "core/popup/dialogs.h"
#include "core/sound/play_sound.h"
#include "core/tables/caption_table.h"

namespace palvoro {
namespace {

// A popup can go without being closed: with its scene, or by tearing itself down.
bool IsGone(const PopupManager::OpenPopup& entry) {
  return !entry.popup || entry.popup->GetNode().IsDestroyed();
}

}  // namespace

void PopupManager::Init() {
  curIndex = 0;
  curRenderQ = QFCommon::RENDERQUEUE_FIRST_POPUP;
  popupList.clear();
}

QFPopup* PopupManager::LoadPopup(E_PopupPrefab prefab, bool enableAnimation) {
  if (!LoadManager::Exists()) return nullptr;
  Node* object = LoadManager::Instance().Load_GameObject_DirectSet(Description(prefab));
  QFPopup* popup = object ? object->Get<QFPopup>() : nullptr;
  if (!popup) {
    // A template that is no popup would otherwise stay on screen, out of reach of the back key.
    if (object) object->Destroy();
    return nullptr;
  }

  // A popup that went by itself leaves its queue numbers taken; Restack frees them before the new
  // one is numbered.
  if (std::ranges::any_of(popupList, IsGone)) Restack();
  // Listed first, since its set-up may open another popup or close this one.
  const int index = curIndex++;
  popupList.push_back({prefab, index, popup});
  popup->Load(curRenderQ, index, enableAnimation);
  // Load has moved curRenderQ past the popup's panels, so this adds only the gap before the next
  // popup.
  curRenderQ += QFCommon::RENDERQUEUE_BETWEEN_POPUP;
  return popup;
}

void PopupManager::ClosePopup(int index, bool enableAnimation) {
  // An index is not a position: after popup 1 of 0, 1 and 2 closes, the list holds 0 and 2, and
  // the next popup gets 3.
  const auto found = std::ranges::find(popupList, index, &OpenPopup::index);
  if (found == popupList.end() || IsGone(*found)) return;
  QFPopup& popup = *found->popup;
  // Unlisted before Close, so a second request for the same index finds nothing and Restack leaves
  // a popup in its close clip alone.
  popupList.erase(found);
  PlaySound(E_SESound::SE_all_8);
  popup.Close(enableAnimation);
  Restack();
}

void PopupManager::ClosePopup_All() {
  const auto open = OpenPopups();
  // The list is emptied first and a copy is walked, so a popup opened by a tear-down goes into the
  // new list and does not disturb the loop.
  Init();
  for (const OpenPopup& entry : open) entry.popup->Close(false);
}

void PopupManager::Restack() {
  std::erase_if(popupList, IsGone);
  curRenderQ = QFCommon::RENDERQUEUE_FIRST_POPUP;
  for (const OpenPopup& entry : popupList) {
    // With a first queue F and a gap G, a popup of two panels takes F and F+1, and the next one
    // starts at F+2+G.
    entry.popup->SetRenderQueue(curRenderQ);
    curRenderQ += QFCommon::RENDERQUEUE_BETWEEN_POPUP;
  }
}

std::vector<PopupManager::OpenPopup> PopupManager::OpenPopups() const {
  auto open = popupList;
  std::erase_if(open, IsGone);
  return open;
}

void PopupManager::LoadPopup_OneButton(const std::string& name, const std::string& desc,
                                       const std::string& btnName, Callback action,
                                       bool showUnstableNetwork) {
  auto* dialog = dynamic_cast<QFPopupOneButton*>(LoadPopup(E_PopupPrefab::QF_4000_0_Popup_OneBtn));
  if (!dialog) return;
  PlaySound(E_SESound::SE_all_7);
  dialog->Init_OneButtonPopup(name, desc, btnName, std::move(action), showUnstableNetwork);
}

QFPopupTwoButton* PopupManager::LoadPopup_TwoButton(const std::string& name, const std::string& desc,
                                                    const std::string& oneBtnName,
                                                    const std::string& twoBtnName, Callback oneAction,
                                                    Callback twoAction, bool visibleESCbtn, bool enableAnim) {
  auto* dialog = dynamic_cast<QFPopupTwoButton*>(LoadPopup(E_PopupPrefab::QF_4000_1_Popup_TwoBtn));
  if (!dialog) return nullptr;
  PlaySound(E_SESound::SE_all_7);
  dialog->Init_TwoButtonPopup(name, desc, oneBtnName, twoBtnName, std::move(oneAction), std::move(twoAction),
                              visibleESCbtn, enableAnim);
  return dialog;
}

// The texts are taken by value because the routine resumes after the wait, when references to the
// caller's strings could be dangling.
Routine PopupManager::LoadDelayedPopup_OneButton(float waitSeconds, std::string name, std::string desc,
                                                 std::string btnName, Callback action,
                                                 bool showUnstableNetwork) {
  co_await Seconds(waitSeconds);
  LoadPopup_OneButton(name, desc, btnName, action, showUnstableNetwork);
}

Routine PopupManager::LoadDelayedPopup_TwoButton(float waitSeconds, std::string name, std::string desc,
                                                 std::string oneBtnName, std::string twoBtnName,
                                                 Callback oneAction, Callback twoAction, bool visibleESCbtn,
                                                 bool enableAnim) {
  co_await Seconds(waitSeconds);
  LoadPopup_TwoButton(name, desc, oneBtnName, twoBtnName, oneAction, twoAction, visibleESCbtn, enableAnim);
}

void ShowNotice(const std::string& text, Callback onConfirm) {
  PopupManager::Instance().LoadPopup_OneButton("", text, Caption("caption040"), std::move(onConfirm));
}

void ShowUnstableNetwork() {
  PopupManager::Instance().LoadPopup_OneButton("", "", Caption("caption040"), {}, true);
}

}  // namespace palvoro
