/*
 * Sends a pet balloon across once enough has been counted since the last one. CheckerPetNotice
 * chooses its reward and flies it in, Linger shows the message for a while, and PlayReverse flies
 * it out again, either after that wait or on a click. petRewardShowing is true from the start of
 * the flight in to the end of the flight out, which keeps balloons from overlapping.
 */
#include "meta/pets/pet_balloon_panel.h"

#include "core/popup/popup_manager.h"
#include "core/tables/table_manager.h"
#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "player/user_data_manager.h"
#include "services/ads/popup_free_coin.h"
#include "services/game_service_manager.h"
#include "services/store/payment_manager.h"

namespace palvoro {
namespace {

constexpr int kDefaultStagesBetweenBalloons = 2;
constexpr std::array kDogs{"Thumb_reward_shiva", "Thumb_reward_corgi", "Thumb_reward_pug"};

}  // namespace

void QFPetBalloonPanel::OnCreate() {
  balloonCounter = GameServiceManager::RemoteInt(&VersionCheck::balloon_stage, kDefaultStagesBetweenBalloons);
}

void QFPetBalloonPanel::MainGamePetRewardCanOpen() {
  // The count is kept with the player and must reach balloonCounter, for which the default is 2.
  if (!ClosePetRewardShowing && !petRewardShowing && Player().PetRewardShowCount() >= balloonCounter)
    CheckerPetNotice();
}

void QFPetBalloonPanel::SetPetRewardResetCount() {
  petRewardResetCount = Rng().Range(TableManager::GetAdsTableData(E_Constraint::balloon_show_min_time),
                                    TableManager::GetAdsTableData(E_Constraint::balloon_show_max_time));
}

void QFPetBalloonPanel::CheckerPetNotice() {
  // The reward alternates: after Light comes Gold, and anything else leads to Light. It is stored
  // with the player, so the click offers what the balloon showed.
  const bool isThunder = Player().petBalloonType != E_ItemType::Light;
  Player().petBalloonType = isThunder ? E_ItemType::Light : E_ItemType::Gold;
  // Starts the count towards the next balloon again, whether or not this one is clicked.
  Player().SetPetRewardShowCount(0);
  SetPetRewardResetCount();

  thunderIcon->SetActive(isThunder);
  coinIcon->SetActive(!isThunder);
  for (Sprite* sprite : colorToChange) sprite->color = isThunder ? thunderColor : coinColor;
  petSprite->SetPicture(kDogs[Rng().Range(0, int{kDogs.size()})]);
  petMsgAnim->SetActive(false);

  petRewardShowing = true;
  PetTween->SetActive(true);
  // The message waits for the flight in to end, and the lingering time is counted from there.
  PetTween->Then([this] { StartRoutine(Linger()); }).Restart();
}

Routine QFPetBalloonPanel::Linger() {
  petMsgAnim->SetActive(true);
  petMsgAnim->Restart(kAppearState);
  co_await RealSeconds(
      static_cast<float>(DT_KX_Constraints::GetConstraints(Constraints::balloon_remain_time)));
  PlayReverse();
}

void QFPetBalloonPanel::PlayReverse() {
  if (!petRewardShowing) return;
  // Ends a Linger still waiting after a click, which would otherwise start the flight out a second
  // time.
  StopAllRoutines();
  petMsgAnim->Restart(kDisappearState);
  PetTween
      ->Then([this] {
        // Cleared only when the balloon is gone, so no new one can start while the tween runs
        // backwards.
        petRewardShowing = false;
        PetTween->SetActive(false);
      })
      .PlayReverse();
}

void QFPetBalloonPanel::OnClickPetReward() {
  // A player who has just paid is spared the offer of an advertisement.
  if (!std::exchange(PaymentManager::Instance().purchasedSuccess, false))
    if (auto* offer = LoadPopup<QFPopupFreeCoin>(E_PopupPrefab::QF_4008_0_Popup_FreeCoin))
      offer->SetFreeCoinPopup(true, Player().petBalloonType == E_ItemType::Light);
  // The balloon leaves even when no offer was shown.
  PlayReverse();
}

}  // namespace palvoro
