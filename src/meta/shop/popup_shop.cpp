/*
 * Runs the shop popup from opening to closing. EnterInit picks the tab, and CreateObjByState then
 * unloads the slots on show and loads new ones from ShopEntries. A click on another tab and a
 * RefreshShopList event use the same rebuild, while ShopSlotReposition only lays out the slots
 * already there. Closing takes two steps: OnClickButton_Close starts the clip, and
 * OnClickButtonCloseCallback closes the popup and decides what comes up next.
 */
#include "meta/shop/popup_shop.h"

#include "core/effects/anim_states.h"
#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/popup/popup_manager.h"
#include "core/sound/play_sound.h"
#include "core/tables/guidance_tables.h"
#include "core/tables/theme_table.h"
#include "engine/anim/animator.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "meta/shop/shop_slot_pref.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "services/ads/popup_free_coin.h"
#include "services/cloud/firebase_manager.h"
#include "services/store/payment_manager.h"

namespace palvoro {
namespace {

// How a tab looks when open or closed. UpdateTabUI writes the whole of it to each tab on every
// change, so nothing of a tab's former state is left over.
struct ShopTabLook {
  Vec2 size;
  float alpha;
  float y;
  float labelY;
};
constexpr ShopTabLook kOpenTab{{200, 64}, 1, -18, -23};
constexpr ShopTabLook kClosedTab{{200, 50}, 0.5f, -24, -27};
constexpr float kCoinListPadding = 30;
constexpr float kBundleListPadding = 20;

}  // namespace

void QFPopupShop::Load_Popup() {
  Game().SetCurrentUI(E_CurrentUI::Shop, &GetNode(), false);
  RegisterGameEvent(GameEventType::EnterInit);
  FirebaseManager::SendFireBaseLog(E_LogEventName::entershop, Player().LastStage());
}

void QFPopupShop::Destroy_Popup() { Logic().shopAlreadyLoaded = false; }

void QFPopupShop::HandleGameEvent(GameEvent& ge) {
  switch (ge.eventType) {
    case GameEventType::EnterInit: UnregisterGameEvent(GameEventType::EnterInit); return EnterInit();
    case GameEventType::ShopSlotReposition: return table->Reposition();
    case GameEventType::RefreshShopList: return CreateObjByState();
    default: return;
  }
}

void QFPopupShop::EnterInit() {
  LogicManager::TouchGameControl(false);
  // Signing up here, and not in Load_Popup, means that no refresh can build the list before the
  // tab is chosen below.
  RegisterGameEvents({GameEventType::ShopSlotReposition, GameEventType::RefreshShopList});
  // Whoever has found the shop need not be shown the way there.
  if (TutorialManager::Instance().TutorialOn())
    for (const TutorialRow* row : DT_KX_Tutorial::GetTutorialTableData_AboutType("shop_stage"))
      if (!Player().IsClearTutorial(row->idx)) Player().SetClearTutorial(row->idx);

  backGround->SetPicture(DT_KX_Themes::GetThemeName());
  // Each open offer overwrites curTab, so the last open one in the list decides. If none is open,
  // the tab from ChangeTabGroup or the default stays.
  for (const int offer : Player().GetLimitItemIdx())
    if (Player().IsOpenLimitedProduct(offer))
      curTab = static_cast<E_TapGroup>(DT_KX_Shop::GetShopIapDataByIDX(offer)->tap_group);
  UpdateTabUI();
  CreateObjByState();
}

void QFPopupShop::OnClickTab(E_TapGroup tab) {
  // The exchange stores the new tab and returns the old one, so a click on the tab that is already
  // open ends here without a sound or a rebuild.
  if (std::exchange(curTab, tab) == tab) return;
  PlayClick();
  UpdateTabUI();
  CreateObjByState();
}

void QFPopupShop::UpdateTabUI() {
  // The tabs carry no group of their own and are matched by position: group starts at 1 for
  // Special and rises by one per tab, so a curTab of Coin, which is 3, opens the third.
  for (int group = static_cast<int>(E_TapGroup::Special); const Tab& tab : tabs) {
    const bool open = group++ == static_cast<int>(curTab);
    const ShopTabLook& look = open ? kOpenTab : kClosedTab;
    tab.background->size = look.size;
    tab.background->color.a = look.alpha;
    tab.background->GetNode().position.y = look.y;
    tab.label->position.y = look.labelY;
    tab.backBg->SetActive(!open);
  }
  scrollView->padding = curTab == E_TapGroup::Coin ? kCoinListPadding : kBundleListPadding;
}

void QFPopupShop::CreateObjByState() {
  for (Node* slot : table->GetNode().Children()) UnloadObject(slot);
  for (const auto& [product, kind] : ShopEntries(curTab)) {
    const bool isBundle = kind == ShopEntry::Slot::Bundle;
    Node* slot =
        LoadItem(isBundle ? E_PrefabName::ShopBundleSlotPref : E_PrefabName::ShopNormalSlotPref, *table);
    if (!slot) continue;
    // Padding to three digits lets the names compare as text in number order up to 999: an
    // order_idx of 7 gives "007Bundle", which comes before "012Normal".
    slot->name = fmt::format("{:03}{}", product->order_idx, isBundle ? "Bundle" : "Normal");
    // A normal slot is filled by an event instead of a call. It signs up for EnterInit when
    // created and drops out at its first one, so sending straight after each load reaches the
    // newest slot and none of those already filled. Loading all the slots first and sending
    // afterwards would let one event fill several of them.
    if (isBundle)
      slot->Get<QFShopSlotPref>()->EnterInit(product->idx);
    else
      SendGameEvent(GameEventType::EnterInit, product->idx, kind == ShopEntry::Slot::ForAdvertisement);
  }
  table->Reposition();
  scrollView->ResetPosition();
}

void QFPopupShop::OnClickButton_Close(bool) {
  // The top bar's arrow stays within reach over the shop's own dialogs, which must not be left behind.
  const auto popups = PopupManager::Instance().OpenPopups();
  if (!popups.empty() && popups.back().popup.Get() != this) return;
  LogicManager::TouchGameControl(true);
  GetNode().GetOrAdd<InputGate>().closed = true;
  mainAnimator->Play(AnimState(E_Anim::popup_shop_disappear));
}

void QFPopupShop::OnClickButtonCloseCallback() {
  QFCommonUIPopup::OnClickButton_Close(true);
  // The flag is read and cleared in one step. A purchase therefore holds back the offer of free
  // coins at this closing but not at the next one.
  if (!std::exchange(PaymentManager::Instance().purchasedSuccess, false))
    if (auto* freeCoins = LoadPopup<QFPopupFreeCoin>(E_PopupPrefab::QF_4008_0_Popup_FreeCoin))
      freeCoins->SetFreeCoinPopup(false, false);
  if (Logic().InLobbyOpenType == LogicManager::LobbyOpenType::Popup)
    SendGameEvent(GameEventType::LobbyUI_Open);
}

}  // namespace palvoro
