/*
 * Draws one list entry for a skin and turns taps on it into events and, in calendar mode, into an
 * offer to obtain it. Setup stores the row and the mode flags, and the other methods work from
 * those, asking the player's data afresh for ownership. Offer picks a dialog by price type, and
 * the dialog's callback pays, opens the shop or starts an advertisement. A payment and an earned
 * advertisement both end in UpdateUI, which redraws the entry.
 */
#include "meta/skins/skin_slot_pref.h"

#include "core/sound/play_sound.h"
#include "core/tables/caption_table.h"
#include "meta/skins/wardrobe.h"
#include "platform/log.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "services/ads/ad_manager.h"
#include "services/ads/popup_free_coin.h"
#include "services/social/facebook_manager.h"

namespace palvoro {
namespace {

constexpr Color kWornColor = Color::Rgb(0xBDF7FF);
constexpr Color kSpareColor = Color::Rgb(0xF9E3C1);
constexpr float kUnownedAlpha = 0.5f;
constexpr char kSkinPlacement[] = "Popup_Skin";

Color ColorOfKind(E_SkinState kind) {
  return Color::Rgb(kind == E_SkinState::Pet ? 0x1FC55D : kind == E_SkinState::CharTwo ? 0xFB4545 : 0x4C85F9);
}

ADType AdvertisementFor(E_SkinState kind) {
  if (kind == E_SkinState::Pet) return ADType::StoryAD;
  return kind == E_SkinState::CharOne ? ADType::DevozSkin : ADType::ZuzuvuSkin;
}

// Calls SetAdSkinDict before the lookup, so even drawing a price label goes through a setter on
// the player's data.
int AdsWatchedFor(const SkinRow& skin) {
  Player().SetAdSkinDict(WearerOfSkin(skin), skin.idx);
  return Player().GetAdSkinDict()[WearerOfSkin(skin)][skin.idx];
}

}  // namespace

// Keeps the address of the row, which must outlive the slot. The fields are stored first because
// UpdateUI and ShowPrice read them.
void KXSkinSlotPref::Setup(const SkinRow& row, E_SkinState kind, bool isSelect, bool isLock, bool calender) {
  skinTableData = &row;
  skinState = kind;
  idx = row.idx;
  isLocking = isLock;
  isCalender = calender;
  lockLb->SetText(Caption("caption189", row.price));
  mainSprite->SetPicture(row.char_thumbnail);
  petItemSprite->SetActive(kind == E_SkinState::Pet);
  petItemSprite->SetPicture(FetchesLetters(row.shop_idx) ? "item_01_shadow" : "item_02_shadow");
  for (Sprite* part : kindColored) part->color = ColorOfKind(kind);
  UpdateSelectable(isSelect);
  UpdateUI();
}

void KXSkinSlotPref::UpdateUI() {
  const bool owned = OwnsSkin(*skinTableData);
  mainSprite->color.a = owned ? 1 : kUnownedAlpha;
  lockPanel->SetActive(!owned && isLocking);
  achiveSprite->SetActive(!owned && IsPricedIn(*skinTableData, E_PurchaseType::Quest));
  // The price needs calendar mode and an entry that is not locked, so the lock and the price never
  // appear together.
  priceBg->SetActive(!owned && isCalender && !isLocking);
  if (!owned) ShowPrice();
}

void KXSkinSlotPref::ShowPrice() {
  const auto show = [this](const std::string& icon, std::string text) {
    priceIconSprite->SetPicture(icon);
    priceLb->SetText(std::move(text));
  };
  const SkinRow& skin = *skinTableData;
  switch (static_cast<E_PurchaseType>(skin.reward_type)) {
    case E_PurchaseType::Ads:
      // For these skins the price is a number of advertisements: one watched out of 3 reads 1/3.
      return show("icon_video", fmt::format("{}/{}", AdsWatchedFor(skin), skin.price));
    case E_PurchaseType::Quest: return show("", "");
    case E_PurchaseType::DailyStar: return show("icon_star_02", std::to_string(skin.price));
    default: return show("icon_coin", std::to_string(skin.price));
  }
}

void KXSkinSlotPref::UpdateSelectable(bool on) {
  thisSelect = on;
  selectableObj->SetActive(on);
  bgSprite->color = on ? kWornColor : kSpareColor;
  previewObj->SetActive(false);
}

void KXSkinSlotPref::UpdateSkinPreview(int previewIdx) {
  // The worn slot needs no preview mark, and UpdateSelectable has already switched its mark off.
  if (!isCalender && !thisSelect) previewObj->SetActive(previewIdx == idx);
}

void KXSkinSlotPref::OnClickSprite() {
  // A locked entry is dead only in calendar mode; in a plain list it can still be previewed.
  if (isLocking && isCalender) return;
  PlayClick();
  SendGameEvent(GameEventType::SetSkin, idx, skinTableData->image_name, skinTableData->skin_name,
                skinState == E_SkinState::Pet);
  SendGameEvent(GameEventType::UpdateSkinPreview, idx);
  if (isCalender && !OwnsSkin(*skinTableData)) Offer();
}

void KXSkinSlotPref::OnClickToolTip() { LogDebug("CLICK"); }

void KXSkinSlotPref::Offer() {
  const SkinRow& skin = *skinTableData;
  const auto text = [&](const char* forPet, const char* forOutfit) {
    return Caption(skinState == E_SkinState::Pet ? forPet : forOutfit, skin.price);
  };
  const auto open = [this](Routine dialog) { ControlIEnumerator(std::move(dialog), "Offer"); };
  switch (static_cast<E_PurchaseType>(skin.reward_type)) {
    case E_PurchaseType::Ads:
      return open(AskAboutSkin(skin, text("caption200", "caption137"), ACTION(*this, CallBack_Ad)));
    case E_PurchaseType::Quest:
      return open(TellAboutSkin(skin, text("caption200", "caption188"), "caption040"));
    case E_PurchaseType::DailyStar:
      if (Player().GetDailyStar() < skin.price)
        return open(TellAboutSkin(skin, Caption("caption242"), "caption209"));
      return open(AskAboutSkin(skin, text("caption239", "caption131"), ACTION(*this, CallBack_Purchase)));
    default:
      // Too little gold still opens the same dialog, but its yes then leads to the shop. At a
      // price of 500, 499 gold goes to the shop and 500 buys.
      return open(AskAboutSkin(skin, text("caption200", "caption131"),
                               Player().GetGold() < skin.price ? ACTION(*this, CallBack_GotoShop)
                                                               : ACTION(*this, CallBack_Purchase)));
  }
}

void KXSkinSlotPref::CallBack_Purchase() {
  // PaySkin reports nothing back, so the outcome is read again from the player's data.
  PaySkin(*skinTableData);
  UpdateSelectable(Player().SkinIsSelected(skinState, idx));
  UpdateUI();
}

void KXSkinSlotPref::CallBack_GotoShop() { SendGameEvent(GameEventType::CommonUI_OnClickShop); }

// On the manager, so that the advertisement counts even if the list is rebuilt meanwhile.
void KXSkinSlotPref::CallBack_Ad() {
  ADManager::Instance().StartRoutine(StartAdPurchase(this, skinTableData));
}

// Static, with a handle for the slot, because the slot may be gone when the advertisement ends.
// Everything before the last line uses the row alone, which must therefore outlive the wait.
Routine KXSkinSlotPref::StartAdPurchase(Handle<KXSkinSlotPref> slot, const SkinRow* row) {
  const E_SkinState kind = WearerOfSkin(*row);
  const bool earned = co_await WatchRewardedAd(AdvertisementFor(kind));
  if (!earned) co_return;
  Player().AddCountAdSkinDict(kind, row->idx);
  QFPopupFreeCoin::LogAdReward(kSkinPlacement, fmt::format("Skin {}", row->idx));
  // With a price of 3, a count of 2 only updates the label, while 3 drops the tally and grants the
  // skin.
  if (AdsWatchedFor(*row) >= row->price) {
    Player().RemoveAdSkinDict(kind, row->idx);
    AcquireSkin(*row);
    FacebookManager::SendFaceBookLog(E_FBLogCustomEventName::c_item_get, kSkinPlacement, "UnKnown",
                                     fmt::format("level_{}", Player().CurrentStage()), "item_skin 1");
  }
  if (slot) slot->UpdateUI();
}

}  // namespace palvoro
