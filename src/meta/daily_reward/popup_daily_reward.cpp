/*
 * Runs the day's gift boxes. Load_Popup offers them and waits for EnterInit, which draws the
 * gifts; each OpenBox then grants the next one and plays the opening clip, whose event leads to
 * the sound and the flying coins. CheckAdReward brings the remaining boxes back after an
 * advertisement. continueCount is both the number of boxes opened and the index of the next gift,
 * so the order of steps in OpenBox matters.
 */
#include "meta/daily_reward/popup_daily_reward.h"

#include "core/sound/play_sound.h"
#include "core/tables/caption_table.h"
#include "core/tables/reward_tables.h"
#include "engine/anim/animator.h"
#include "meta/daily_reward/gift_cycle.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "services/ads/ad_manager.h"

namespace palvoro {
namespace {

constexpr Vec2 kGoldIconSize{130, 130};
constexpr Vec2 kItemIconSize{164, 164};
constexpr float kSecondsBeforeCoinsFly = 2;

std::string GiftName(E_ItemType type) {
  switch (type) {
    case E_ItemType::Gold: return Caption("caption154");
    case E_ItemType::Magnifying: return Caption("caption215");
    case E_ItemType::Light: return Caption("caption216");
    case E_ItemType::Shuffle: return Caption("caption217");
    default: return EnumName(type);
  }
}

}  // namespace

// Position 2 gives box_open_02. The template names its clips through this too, so the two cannot
// drift apart.
std::string QFPopupDailyReward::OpenState(int position) { return fmt::format("box_open_{:02}", position); }

void QFPopupDailyReward::ItemIcon::Show(E_ItemType type) const {
  const std::string picture = LogicManager::GetItemSpriteNameByType(type);
  const bool isGold = type == E_ItemType::Gold;
  // The shadow layer is a child of the icon, so hiding the icon hides both.
  icon->SetActive(!picture.empty());
  if (picture.empty()) return;
  icon->SetPicture(isGold ? picture : picture + "_shadow");
  icon->color = isGold ? kWhite : Logic().GetUIColorByTheme();
  icon->size = iconShadow->size = isGold ? kGoldIconSize : kItemIconSize;
  iconShadow->SetEnabled(!isGold);
  iconShadow->SetPicture(picture);
}

void QFPopupDailyReward::Load_Popup() {
  OfferBoxes();
  RegisterGameEvent(GameEventType::EnterInit);
}

// The coins that would announce the gold may not have left yet.
void QFPopupDailyReward::Destroy_Popup() {
  if (grantedGold) SendGameEvent(GameEventType::UpdateGold);
}

void QFPopupDailyReward::HandleGameEvent(GameEvent& ge) {
  if (ge.eventType != GameEventType::EnterInit) return;
  // Only the first event may draw, as a second would append the gifts again.
  UnregisterGameEvent(GameEventType::EnterInit);
  EnterInit();
}

void QFPopupDailyReward::EnterInit() {
  const int group = DueGiftGroup();
  for (const auto& gift : DT_KX_Dailyreward::DailyRewardFindByGidx(group)) gifts.push_back(gift);

  const int rows = DT_KX_Dailyreward::GetDailyRewardListGidxCountByRefIdx(group);
  const auto& [left, middle, right] = boxes;
  // One row leaves only the middle box, two leave the outer pair, and three show all.
  left.gift->SetActive(rows != 1);
  middle.gift->SetActive(rows != 2);
  right.gift->SetActive(rows != 1);
}

void QFPopupDailyReward::OpenBox(int position) {
  // Position 0 is no box, so the first tap always passes; a repeated tap on the same box does not.
  if (std::exchange(selectedPosition, position) == position) return;
  AllGiftsEnableState(false);
  PlayClick();
  animEvent->SetCallback(ACTION(*this, OpenBoxCallbackForSound));
  animator->Restart(OpenState(position));
  // Must run before the count goes up, so that the first box takes gifts[0].
  ChooseItems();
  closeBtn->SetActive(true);

  // Only the first box moves the cycle on, since the later ones belong to the same day.
  if (++continueCount == 1) AdvanceGiftCycle();
  // No advertisement is offered once there is no gift left for it to unlock.
  if (continueCount >= std::min<int>(kBoxCount, gifts.size())) {
    adContinueObj->SetActive(false);
    correctBtn->position.x = 0;
  }
}

// A box for which the table has no gift is empty.
void QFPopupDailyReward::ChooseItems() {
  const bool empty = continueCount >= std::ssize(gifts);
  const auto [type, amount] = empty ? std::pair(E_ItemType::None, 0) : gifts[continueCount];
  getItemType = type;
  item.Show(type);
  ItemNameLb->SetText(empty ? "" : GiftName(type));
  ItemAmountLb->SetText(empty ? "" : std::to_string(amount));
  Player().AddItemType(type, amount, false, false);
  // Stays set through later boxes, so Destroy_Popup still announces gold that came first.
  grantedGold |= type == E_ItemType::Gold;
}

void QFPopupDailyReward::OpenBoxCallbackForSound() {
  Invoke(kSecondsBeforeCoinsFly, ACTION(*this, GetRandomIem));
  PlaySound(E_SESound::SE_gameplay_32);
}

void QFPopupDailyReward::GetRandomIem() {
  // The type is read when the delay ends, not when the box opened.
  if (getItemType != E_ItemType::Gold) return;
  Logic().MovingCurveGold(&item.icon->GetNode(), nullptr, Logic().goldAnimController.goldCount_gAnim, false);
}

Routine QFPopupDailyReward::CheckAdReward() {
  const bool earned = co_await WatchRewardedAd(ADType::AdBox);
  // Without the reward the popup closes; gifts from the boxes already opened were granted by then.
  if (!earned) co_return OnClickClose();
  // Positions start at 1, the array at 0. getItemType still holds that box's gift, so its picture
  // can stand in the box's place.
  const Box& opened = boxes[selectedPosition - 1];
  opened.gift->SetActive(false);
  opened.content.Show(getItemType);
  OfferBoxes();
}

void QFPopupDailyReward::OfferBoxes() {
  // The idle state brings back the boxes and hides the button row, but does not touch the collect
  // button or the item, which are hidden by hand below.
  animator->Restart(kIdleState);
  correctBtn->SetActive(false);
  ItemObj->SetActive(false);
  AllGiftsEnableState(true);
}

void QFPopupDailyReward::AllGiftsEnableState(bool enabled) {
  for (const Box& box : boxes) box.gift->SetEnabled(enabled);
}

void QFPopupDailyReward::OnClickClose() {
  OnClickButton_Close(true);
  if (!Player().FirstMainGameTuto()) SendGameEvent(GameEventType::Tutorial_EnterIngame);
}

}  // namespace palvoro
