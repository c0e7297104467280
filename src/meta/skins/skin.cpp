/*
 * Runs the screen where skins are tried on, bought and worn. EnterInit arrives once as an event,
 * registers for the rest and opens the first tab. A tapped slot sends its index, which is looked
 * up among the skins of curState and passed to Preview, and the purchase button then acts on
 * previewSkinData. SkinBrowser keeps the slots and figures, so a change of tab or a purchase ends
 * in UpdateTabUI, which rebuilds the list.
 */
#include "meta/skins/skin.h"

#include "core/game/game_manager.h"
#include "core/popup/popup_manager.h"
#include "core/sound/play_sound.h"
#include "core/tables/caption_table.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "meta/skins/wardrobe.h"
#include "player/user_data_manager.h"
#include "services/cloud/firebase_manager.h"
#include "services/social/facebook_manager.h"
#include "services/store/open_shop.h"

namespace palvoro {
namespace {

constexpr char kOutfitTutorial[] = "skin_skill_lobby";
constexpr char kPetTutorial[] = "pet_skill_lobby";
constexpr int kQuickPulses = 3;
constexpr float kQuickPulseSeconds = 3;
constexpr float kSlowPulseSeconds = 10;

}  // namespace

void KXSkin::OnCreate() {
  Game().SetCurrentUI(E_CurrentUI::Skin, &GetNode(), false);
  SkinBrowser::OnCreate();
}

void KXSkin::HandleGameEvent(GameEvent& ge) {
  switch (ge.eventType) {
    case GameEventType::EnterInit:
      // SkinBrowser::OnCreate registered for this. Dropping it here keeps the screen from
      // answering the EnterInit that is sent to the lobby when it closes.
      UnregisterGameEvent(GameEventType::EnterInit);
      return EnterInit(ge.ReadEnum<E_SkinState>());
    case GameEventType::SetSkin: return OnSlotTapped(ge);
    case GameEventType::UpdateSkinSelect: return UpdateSelect(ge.ReadInt());
    case GameEventType::UpdateSkinPreview:
      // The index is read once, in the loop's first part, so that all slots are given the same
      // one.
      for (const int idx = ge.ReadInt(); KXSkinSlotPref * slot : skinSlotPrefList)
        slot->UpdateSkinPreview(idx);
      return;
    case GameEventType::CommonUI_OnClickShop: return OnClickShop();
    default: return;
  }
}

void KXSkin::EnterInit(E_SkinState firstTab) {
  using Event = GameEventType;
  RegisterGameEvents(
      {Event::SetSkin, Event::UpdateSkinSelect, Event::CommonUI_OnClickShop, Event::UpdateSkinPreview});
  curState = firstTab;
  StartRoutine(PulseButtons());
  UpdateTabUI();
  Game().AddBackButtonEvent(ACTION(*this, OnClickBack));
  totalStarCountLb->SetText(std::to_string(Player().GetDailyStar()));
  // Both figures are dressed at once, the traveller last. When the opening clip ends, its event
  // runs UpdateTabUI, which previews what the open tab's wearer has on.
  PreviewWorn(E_SkinState::Pet);
  PreviewWorn(E_SkinState::CharOne);
  SendGameEvent(Event::StopPetAnimation);
  TutorialManager::Instance().CheckTutorial(kOutfitTutorial);
}

void KXSkin::OnClickTab(E_SkinState kind) {
  if (kind == curState) return;
  const bool toPets = kind == E_SkinState::Pet;
  if (toPets) TutorialManager::Instance().CheckTutorial(kPetTutorial);
  PlayClick();
  // Whatever was only being tried on comes off.
  PreviewWorn(E_SkinState::Pet);
  // Must run while curState is still the old tab. Going from CharOne to Pet, this puts CharOne
  // back in its own outfit; between travellers, UpdateTabUI loads the new one anyway.
  if (toPets) PreviewWorn(curState);
  curState = kind;
  UpdateTabUI();
}

void KXSkin::OnSlotTapped(GameEvent& ge) {
  // The slots on show are all of the open kind, so the index says it all.
  const SkinRow* row = FindSkinRow(curState, ge.ReadInt());
  // A second tap on the skin already shown does not load its figure again.
  if (row && row != previewSkinData) Preview(*row);
}

// The shop sends this too, for skins of any kind that it grants without putting them on.
void KXSkin::UpdateSelect(int idx) {
  for (KXSkinSlotPref* slot : skinSlotPrefList) {
    // Each slot asks the player's data instead of comparing with idx, so an index of another kind
    // just refreshes the list.
    slot->UpdateSelectable(Player().SkinIsSelected(curState, slot->idx));
    slot->UpdateSkinPreview(idx);
    slot->UpdateUI();
    if (slot->idx == idx) Preview(*slot->skinTableData);
  }
}

void KXSkin::OnClickPurchaseBtn() {
  const SkinRow* skin = previewSkinData;
  if (!skin) return;
  PlayClick();
  if (OwnsSkin(*skin)) return WearSkin(*skin);

  if (IsPricedIn(*skin, E_PurchaseType::Gold)) {
    // The choice is made at the tap, not at the answer. Gold equal to the price is enough: with
    // 500 for a price of 500, yes buys it, and with 499 it opens the shop.
    const Action onYes = Player().GetGold() < skin->price ? ACTION(*this, OnClickShop)
                                                          : ACTION(*this, CallBack_Purchase, skin);
    ControlIEnumerator(AskAboutSkin(*skin, Caption("caption131", skin->price), onYes), "Dialog");
  } else {
    const std::string howToEarn =
        Caption(IsPricedIn(*skin, E_PurchaseType::Quest) ? "caption188" : "caption242");
    ControlIEnumerator(TellAboutSkin(*skin, howToEarn, "caption209"), "Dialog");
  }
}

void KXSkin::CallBack_Purchase(const SkinRow* skin) {
  PaySkin(*skin);
  // Rebuilds the list, which puts owned skins first.
  UpdateTabUI();
}

void KXSkin::OnClickShop() { OpenShop(); }

void KXSkin::OnClick_SkinTuto() {
  PlayClick();
  const bool pets = curState == E_SkinState::Pet;
  TutorialManager::Instance().SetTutorialTableData(pets ? kPetTutorial : kOutfitTutorial);
  LoadPopup(pets ? E_PopupPrefab::QF_4022_1_Popup_PetTuto : E_PopupPrefab::QF_4022_2_Popup_SkinTuto);
  const E_LogEventName event = pets ? E_LogEventName::pet_preview : E_LogEventName::skin_preview;
  FirebaseManager::SendFireBaseLog(event, Player().LastStage());
  FacebookManager::SendFaceBookLog(EnumName(event), std::to_string(Player().LastStage()));
}

void KXSkin::OnClickMissionTuto() {
  PlayClick();
  LoadPopup(E_PopupPrefab::QF_4022_3_Popup_MissionTuto);
}

Routine KXSkin::PulseButtons() {
  for (int pulses = 0;; ++pulses) {
    for (Tween* pulse : btnScaler)
      if (pulse->GetNode().ActiveInHierarchy()) pulse->Restart();
    // Pulses come at 0, 3, 6 and 9 seconds, then at 19, 29 and so on, until OnClickBack stops the
    // routines.
    co_await RealSeconds(pulses < kQuickPulses ? kQuickPulseSeconds : kSlowPulseSeconds);
  }
}

}  // namespace palvoro
