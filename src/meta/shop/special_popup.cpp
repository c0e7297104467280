#include "meta/shop/special_popup.h"

#include "core/effects/animation_event.h"
#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/popup/popup_manager.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"

namespace palvoro {
namespace {

constexpr float kRetrySeconds = 0.1f;

void HandOverTo(E_CurrentUI next) {
  Game().SetBeforeUI(Game().CurrentUI());
  Game().SetCurrentUI(next, nullptr, false);
}

}  // namespace

void QFSpecialPopup::OnCreate() {
  RegisterGameEvent(GameEventType::RefreshShopList);
  animEvent->SetCallback(ACTION(*this, OnCallback));
  Game().AddBackButtonEvent(ACTION(*this, ClosePopup));
  HandOverTo(E_CurrentUI::None);
}

void QFSpecialPopup::ClosePopup() {
  GetNode().GetOrAdd<InputGate>().closed = true;
  anim->SetTrigger(kCloseTrigger);
}

void QFSpecialPopup::OnCallback() {
  // An offer can run out behind the store's dialog, which must be gone before the lobby is current again.
  if (!PopupManager::Instance().OpenPopups().empty()) return Invoke(kRetrySeconds, ACTION(*this, OnCallback));
  HandOverTo(E_CurrentUI::Lobby);
  UnloadObject(*this);
}

}  // namespace palvoro
