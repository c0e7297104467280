/*
 * Offers a reward for a rewarded advertisement and sees it through to the closing of the popup.
 * The opener picks the kind of offer, the button starts a routine that waits for the
 * advertisement, and the result leads to a hint, to gold or to a plain close. With gold the popup
 * stays open while the coins fly, until the UpdateGold event closes it. Touches on the puzzle are
 * off from load to destruction.
 */
#include "services/ads/popup_free_coin.h"

#include "core/tables/caption_table.h"
#include "core/tables/tuning_tables.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "services/ads/ad_manager.h"

namespace palvoro {
namespace {

constexpr char kAnalyticsName[] = "Popup_FreeCoin";
constexpr int kBalloonGold = 120;
constexpr int kLightningLetters = 5;
constexpr int kKoreanLightningLetters = 3;

const AdsRow* Reward() { return DT_KX_Ads::GetAdsTableData(EnumName(E_AdsType::videorwd)); }

void BlockBalloon(bool blocked) { SendGameEvent(GameEventType::MainGamePetBalloonReward, blocked); }

}  // namespace

void QFPopupFreeCoin::Load_Popup() {
  RegisterGameEvent(GameEventType::UpdateGold);
  BlockBalloon(true);
  LogicManager::TouchGameControl(false);
  goldLb->SetText(fmt::format("x{}", Reward() ? Reward()->rwd_value : 0));
}

void QFPopupFreeCoin::Destroy_Popup() {
  // Closed with the back key before the last coin could announce the gold.
  if (isUpdateGold) SendGameEvent(GameEventType::UpdateGold);
  LogicManager::TouchGameControl(true);
  BlockBalloon(false);
}

void QFPopupFreeCoin::SetFreeCoinPopup(bool mainGamePet, bool thunder) {
  isMainGamePet = mainGamePet;
  isThunder = thunder;
  descLbForLighting->SetActive(thunder);
  coinParent->SetActive(!thunder);
  // Replaces the table's amount that Load_Popup wrote. PayGold uses the same constant for the
  // balloon, so the label and the payment agree.
  if (mainGamePet) goldLb->SetText(fmt::format("x{}", kBalloonGold));
  if (!thunder) return;
  title->SetCaption("caption316");
  const bool korean = PuzzleLanguage() == E_PuzzleLanguage::Korean;
  descLbForLighting->SetText(Caption("caption317", korean ? kKoreanLightningLetters : kLightningLetters));
}

void QFPopupFreeCoin::OnClick_FreeCoinClose() {
  OnClickButton_Close(true);
  if (isMainGamePet) BlockBalloon(false);
}

void QFPopupFreeCoin::HandleGameEvent(GameEvent&) {
  // Gold events that come before the payment are ignored. Clearing the flag before closing keeps
  // Destroy_Popup from sending UpdateGold a second time.
  if (std::exchange(isUpdateGold, false)) OnClickButton_Close(true);
}

Routine QFPopupFreeCoin::StartFreeCoinAnim() {
  const bool earned = co_await WatchRewardedAd(isMainGamePet ? ADType::Balloon : ADType::GetCoin);
  // After a gold reward the popup stays on screen while the coins fly, so the buttons must be dead
  // by then.
  RetireButtons();
  if (earned && isMainGamePet) Player().ResetPetRewardUserTIme();

  if (!earned) {
    OnClickButton_Close(true);
  } else if (isMainGamePet && isThunder) {
    SendGameEvent(GameEventType::CRY_THUNDER);
    LogAdReward(kAnalyticsName, "Thunder");
    OnClickButton_Close(true);
  } else {
    PayGold();
  }
  BlockBalloon(false);
}

void QFPopupFreeCoin::RetireButtons() {
  for (Node* part : {btnCloseObj, btnLbObj, btnIconObj}) part->SetActive(false);
  videoBtn->SetEnabled(false);
  videoBtnSprite->SetPicture("bg_number");
  videoBtnSprite->color = kBlack.WithAlpha(0.23f);
}

void QFPopupFreeCoin::PayGold() {
  if (const AdsRow* reward = Reward()) {
    const int amount = isMainGamePet ? kBalloonGold : reward->rwd_value;
    Player().AddItemType(static_cast<E_ItemType>(reward->rwd_type), amount, false, false);
    LogAdReward(kAnalyticsName, fmt::format("Coin {}", amount));
  }
  // Set only after the gold has been added, so an UpdateGold event sent during the payment does
  // not close the popup before the coins have flown.
  isUpdateGold = true;
  Logic().MovingCurveGold(goldObj, nullptr, Logic().goldAnimController.goldCount_gAnim, false);
}

}  // namespace palvoro
