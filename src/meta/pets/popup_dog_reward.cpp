/*
 * Waits for one EnterInit event after loading, then shows the hint, credits it and plays the
 * opening animation. The sender must therefore load the popup before it sends the event. ShowItem
 * is the shared step that sets picture and amount.
 */
#include "meta/pets/popup_dog_reward.h"

#include "core/effects/anim_states.h"
#include "core/sound/play_sound.h"
#include "engine/anim/animator.h"
#include "meta/daily_reward/gift_cycle.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "services/ads/popup_free_coin.h"

namespace palvoro {

void KXPopupDogReward::Load_Popup() {
  itemObj->SetActive(false);
  RegisterGameEvent(GameEventType::EnterInit);
}

void KXPopupDogReward::HandleGameEvent(GameEvent& ge) {
  // Unregistering first means that a later EnterInit cannot credit a second hint.
  UnregisterGameEvent(GameEventType::EnterInit);
  // The values are read in the order they were sent: the flag, then the row's index, which is read
  // only when the flag is true.
  if (ge.ReadBool()) {
    boneTableData = DT_KX_Bonereward::GetBoneRewardDataByIdx(ge.ReadInt());
    // An unknown row ends here, with nothing credited and no animation or sound.
    if (!boneTableData) return;
    ShowItem(static_cast<E_ItemType>(boneTableData->type), "1");
    Player().SetAcquiredBoneReward(Player().AcquiredBoneReward() + 1);
  }
  animator->Play(AnimState(E_Anim::Dogbox_open_ad));
  PlaySound(E_SESound::SE_gameplay_32);
}

void KXPopupDogReward::ShowItem(E_ItemType type, std::string amount) {
  itemSprite->SetPicture(LogicManager::GetItemSpriteNameByType(type));
  itemAmountLb->SetText(std::move(amount));
}

void KXPopupDogReward::ChooseBoneItems() {
  constexpr Vec2 kCoinSize{130, 130};
  if (!boneTableData) return;
  const auto type = static_cast<E_ItemType>(boneTableData->type);
  ShowItem(type, "");
  if (type == E_ItemType::Gold) itemSprite->size = kCoinSize;
}

// Takes the first gift of the group that is due. Group 0 or an empty list leaves the popup and the
// player's items as they are.
void KXPopupDogReward::ChooseItems() {
  const int group = DueGiftGroup();
  if (group == 0) return;
  const auto gifts = DT_KX_Dailyreward::DailyRewardFindByGidx(group);
  if (gifts.empty()) return;

  const auto& [type, amount] = *gifts.begin();
  itemNameLb->SetText(EnumName(type));
  ShowItem(type, std::to_string(amount));
  Player().AddItemType(type, amount, false, true);
  // The logged text joins kind and amount: 50 gold gives "Coin 50", other types get the prefix
  // "Item_".
  QFPopupFreeCoin::LogAdReward(
      "Popup_DogReward",
      fmt::format("{} {}", type == E_ItemType::Gold ? "Coin" : "Item_" + EnumName(type), amount));
}

}  // namespace palvoro
