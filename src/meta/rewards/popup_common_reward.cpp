/*
 * Shows a single reward and makes sure that it is paid and reported once, however the popup ends.
 * InitPopup stores the reward and starts the animation; GiveRewards pays it. Closing and
 * destruction both go through Finish, which pays if that has not happened yet and then runs the
 * callback.
 */
#include "meta/rewards/popup_common_reward.h"

#include "core/effects/anim_states.h"
#include "core/sound/play_sound.h"
#include "platform/log.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {

void KXPopupCommonReward::InitPopup(E_ItemType type, int count, Callback callBack) {
  RegisterGameEvent(GameEventType::AutoRun);
  rewardItemType = type;
  rewardCount = count;
  onFinishedCallBack = std::move(callBack);
  LogDebug("Init Reward Popup");
  // Comes after the fields are set, since the display reads the type and count from them.
  StartShowItem();
}

void KXPopupCommonReward::StartShowItem() {
  constexpr Vec2 kCurrencySize{130, 130};
  animator->Restart(AnimState(E_Anim::Dogbox_open_ad));
  PlaySound(E_SESound::SE_gameplay_32);
  itemAmountLb->SetText(std::to_string(rewardCount));

  const std::string picture = LogicManager::GetItemSpriteNameByType(rewardItemType);
  const bool isCurrency = rewardItemType == E_ItemType::Gold || rewardItemType == E_ItemType::DailyStar;
  itemSprite->SetPicture(picture);
  // Gold and stars are drawn at a fixed size without a shadow. Other items use a second picture,
  // named after the first with "_shadow" added.
  itemShadowSprite->SetEnabled(!isCurrency);
  if (isCurrency)
    itemSprite->size = kCurrencySize;
  else if (!picture.empty())
    itemShadowSprite->SetPicture(picture + "_shadow");
}

void KXPopupCommonReward::GiveRewards() {
  // The exchange marks the reward as given on the first call, so later calls return at once. A
  // reward of type None is marked too, which still lets AutoRun close the popup.
  if (std::exchange(isEndReward, true) || rewardItemType == E_ItemType::None) return;
  // Gold is announced by the last coin to land.
  const bool isGold = rewardItemType == E_ItemType::Gold;
  if (isGold) {
    SendGameEvent(GameEventType::UpdateGold);
    Logic().MovingCurveGold(&itemSprite->GetNode(), nullptr, Logic().goldAnimController.goldCount_gAnim,
                            false);
  } else {
    LogDebug("Give Reward ");
  }
  Player().AddItemType(rewardItemType, rewardCount, false, !isGold);
}

void KXPopupCommonReward::OnClickButton_Close(bool enableAnimation) {
  // A second tap during the closing animation stops here.
  if (IsClosing()) return;
  QFCommonUIPopup::OnClickButton_Close(enableAnimation);
  Finish();
}

void KXPopupCommonReward::HandleGameEvent(GameEvent& ge) {
  // AutoRun is ignored until the reward has been given, so it cannot cut the showing short.
  if (ge.eventType == GameEventType::AutoRun && isEndReward) OnClickButton_Close(true);
}

void KXPopupCommonReward::Destroy_Popup() {
  // Pays here if the popup is destroyed without having been closed. After a normal close the
  // reward is already marked and the callback taken.
  Finish();
  // Coins that are still on their way go with the popup.
  if (rewardItemType == E_ItemType::Gold) SendGameEvent(GameEventType::UpdateGold);
}

void KXPopupCommonReward::Finish() {
  GiveRewards();
  // The callback is taken out of the field before it runs, so a second Finish, even one set off by
  // the callback itself, does not run it again.
  Call(std::exchange(onFinishedCallBack, nullptr));
}

}  // namespace palvoro
