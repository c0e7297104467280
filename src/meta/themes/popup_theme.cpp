/*
 * Lists the themes in a scrolling popup and closes it in two steps. EnterInit fills the table
 * once, since each event type is unregistered when it arrives. OnClickClose, reached by the back
 * button or CloseThemePopup, shuts off input and plays the disappearing animation; PopupCallback
 * does the real closing.
 */
#include "meta/themes/popup_theme.h"

#include "core/effects/anim_states.h"
#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "meta/themes/theme_slot_pref.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "services/store/open_shop.h"

namespace palvoro {

void KXPopupTheme::Load_Popup() {
  Game().SetCurrentUI(E_CurrentUI::Theme, &GetNode(), false);
  Game().AddBackButtonEvent(ACTION(*this, OnClickClose));
  RegisterGameEvents({GameEventType::EnterInit, GameEventType::CloseThemePopup});
}

// Load_Popup added the same action; left in place, it would point at a popup that is gone.
void KXPopupTheme::Destroy_Popup() { Game().RemoveBackButtonEvent(ACTION(*this, OnClickClose)); }

void KXPopupTheme::HandleGameEvent(GameEvent& ge) {
  UnregisterGameEvent(ge.eventType);
  if (ge.eventType == GameEventType::EnterInit) return EnterInit();
  OnClickClose();
}

void KXPopupTheme::EnterInit() {
  for (const auto& [idx, theme] : DT_KX_Themes::GetThemeTableDict()) {
    // The current theme is never locked. For the others, a clearstage_idx of 40 locks at LastStage
    // 39 and opens at 40.
    const bool current = idx == Player().CurThemeIdx();
    if (auto* slot = LoadItem<KXThemeSlotPref>(E_PrefabName::ThemeSlotPref, *table))
      slot->SetUp(idx, current, !current && Player().LastStage() < theme->clearstage_idx, *theme);
  }
  // Runs after the loop, so that the new rows are laid out before the view is reset.
  table->Reposition();
  scrollView->ResetPosition();
}

void KXPopupTheme::OnClickClose() {
  GetNode().GetOrAdd<InputGate>().closed = true;
  themeAnimator->Play(AnimState(E_Anim::popup_theme_disappear));
}

void KXPopupTheme::OnClickShop() { OpenShop(); }

void KXPopupTheme::PopupCallback() {
  OnClickButton_Close(true);
  if (Logic().InLobbyOpenType == LogicManager::LobbyOpenType::Popup)
    SendGameEvent(GameEventType::LobbyUI_Open);
}

}  // namespace palvoro
