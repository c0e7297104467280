// The back key, the current screen, the loading overlay and the interface language.
#include "core/game/game_manager.h"

#include "core/loading/load_manager.h"
#include "core/popup/loading.h"
#include "core/popup/popup_manager.h"
#include "core/tables/caption_table.h"
#include "core/util/util.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "play/dictionary/popup_dictionary_ad.h"

namespace palvoro {
namespace {

// A null screen, or one without an InputGate on its root, counts as not leaving.
bool IsLeaving(const Node* screen) {
  const auto* gate = screen ? screen->Get<InputGate>() : nullptr;
  return gate && gate->closed;
}

// To a screen or a popup that is on its way out.
bool BelongsToLeaver(const Action& action) {
  // An action whose target is not a component gives a null start here, so the loop is skipped and
  // the action may run.
  const auto* component = dynamic_cast<const Component*>(action.Target());
  // The closed gate sits on the root of the screen, while the target may lie anywhere below it, so
  // the whole chain of parents is searched.
  for (const Node* node = component ? &component->GetNode() : nullptr; node; node = node->Parent())
    if (IsLeaving(node)) return true;
  return false;
}

}  // namespace

void GameManager::AddBackButtonEvent(const Action& action) {
  // Actions that have become empty are swept out on each addition, so the list does not fill up
  // with dead entries.
  std::erase_if(backButtonFunctionList, std::logical_not<Action>());
  backButtonFunctionList.push_back(action);
}

void GameManager::RemoveBackButtonEvent(const Action& action) {
  // If the same action was added twice, one call takes out only the older entry.
  const auto found = std::ranges::find(backButtonFunctionList, action);
  if (found != backButtonFunctionList.end()) backButtonFunctionList.erase(found);
}

void GameManager::OnBackKey() {
  if (!EnableBackButton) return;
  // Targets may have gone since the last addition, so the list is swept again before back() is
  // trusted to be a live action.
  std::erase_if(backButtonFunctionList, std::logical_not<Action>());
  if (backButtonFunctionList.empty()) {
    // With no action left, the key offers to quit, but not in the middle of a change of screens.
    if (!IsBetweenScreens()) ShowNotice(Caption("caption082"), QuitApplication);
    return;
  }

  const Action& top = backButtonFunctionList.back();
  // When the newest action belongs to a leaving screen, the key press is swallowed; it does not
  // fall through to the action below.
  if (!BelongsToLeaver(top)) top();
}

void GameManager::SetCurrentUI(E_CurrentUI ui, Node* object, bool isLobbyAppear) {
  m_currentUI = ui;
  if (object) currentObjDict[ui] = object;
  SendGameEvent(GameEventType::Set_CommonUI, isLobbyAppear);
}

Node* GameManager::GetCurrentGameObject(E_CurrentUI ui) const {
  const auto found = currentObjDict.find(ui);
  Node* object = found == currentObjDict.end() ? nullptr : found->second.Get();
  return object && !object->IsDestroyed() ? object : nullptr;
}

bool GameManager::IsBetweenScreens() const {
  // The chapter screen counts as a transition for as long as it is the current one, whatever its
  // gate says.
  if (m_currentUI == E_CurrentUI::Chapter) return true;
  const Node* screen = GetCurrentGameObject(m_currentUI);
  // The map is named before the play screen has made way for it.
  if (m_currentUI == E_CurrentUI::StageList && !(screen && screen->ActiveSelf())) return true;
  return IsLeaving(screen);
}

void GameManager::ShowLoading() {
  // While the overlay is up, further calls do nothing, so a single HideLoading ends any number of
  // ShowLoading calls.
  if (!loadingScript) loadingScript = LoadScreen<QFLoading>(E_ScenePrefab::QF_9000_0_Loading);
}

void GameManager::HideLoading() {
  // The handle is emptied before the overlay is destroyed, and without an overlay nothing happens.
  if (QFLoading* overlay = std::exchange(loadingScript, nullptr)) UnloadObject(*overlay);
}

void GameManager::SetLanguage(E_Language language) {
  // Read before the new value is stored, because Language() is worked out from that same
  // preference. Read afterwards, it would match the new choice and the captions would never be
  // refreshed.
  const E_Language before = Language();
  QFUtil::SetPlayerPrefs(E_PlayerPrefsKeys::Language, static_cast<int>(language));
  QFPopupDictionaryAd::ClearWordCache();
  // Picking the language that the device's locale already gave ends here: the choice is now
  // stored, but no caption has to change.
  if (language == before) return;
  UiRoot().Broadcast(Label::kCaptionMessage);
  SendGameEvent(GameEventType::ChangeLanguage);
}

}  // namespace palvoro
