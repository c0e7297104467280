/*
 * Shows the current pet with its offer and, on acceptance, runs the advertisement and the trade
 * that follows. TradeBone is static and holds the popup only through a handle, because the popup
 * may be gone by the time the advertisement ends.
 */
#include "meta/pets/popup_pet_ad.h"

#include "core/popup/popup_manager.h"
#include "core/tables/reward_tables.h"
#include "meta/skins/wardrobe.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "services/ads/ad_manager.h"

namespace palvoro {

void QFPopupPetAd::Load_Popup() {
  const SkinRow* pet =
      FirstWhere(DT_KX_Skin::GetSkinTableList(E_SkinState::Pet), &SkinRow::shop_idx, Logic().curPetShopIdx);
  if (!pet) {
    // Without a pet there is nothing to offer, so the popup closes itself, two frames later rather
    // than from within its own loading.
    StartRoutine(CloseSoon());
    return;
  }
  petImg->SetPicture(pet->popup_thumb);
  textLabel->SetCaption(FetchesLetters(pet->shop_idx) ? "caption222" : "caption223");
}

Routine QFPopupPetAd::CloseSoon() {
  co_await NextFrame();
  co_await NextFrame();
  OnClickButton_Close(true);
}

// On the manager, so that the reward is paid even if the offer is closed while the advertisement loads.
void QFPopupPetAd::CallBack_BoneRewardStart() {
  ADManager::Instance().StartRoutine(TradeBone(this, Logic().curPetShopIdx));
}

Routine QFPopupPetAd::TradeBone(Handle<QFPopupPetAd> offer, int petShopIdx) {
  const bool earned = co_await WatchRewardedAd(ADType::PetReward);
  if (!Player().GetPetRewardData(petShopIdx)) co_return;
  // The handle is tested after the wait, not before it, since the player may have closed the offer
  // meanwhile.
  if (offer) offer->OnClickButton_Close(true);

  const auto rewards = DT_KX_Bonereward::GetBoneRewardDataListByGidx(petShopIdx);
  // An advertisement that was not earned costs no bone. BoneAnim is still sent below.
  if (earned && !rewards.empty()) {
    Player().SetHadBoneReward(Player().HadBoneReward() - 1);
    // The gift popup registers for EnterInit as it loads, so it has to be loaded before the event
    // is sent. It adds the acquired hint that balances the bone taken above.
    LoadPopup(E_PopupPrefab::QF_4001_1_Popup_DogReward);
    SendGameEvent(GameEventType::EnterInit, true, rewards.front()->idx);
  }
  SendGameEvent(GameEventType::BoneAnim);
}

}  // namespace palvoro
