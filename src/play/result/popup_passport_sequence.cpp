// The result's sequence, which reveals the awards: points, stars, the stamp, the level's gold and the skins
// that stars earn.
#include <cmath>

#include "core/popup/popup_manager.h"
#include "core/sound/play_sound.h"
#include "core/sound/sound_manager.h"
#include "core/tables/caption_table.h"
#include "core/tables/progress_tables.h"
#include "engine/base/random.h"
#include "engine/runtime.h"
#include "meta/rewards/popup_common_reward.h"
#include "meta/skins/skin_reward.h"
#include "platform/log.h"
#include "play/result/bp_lv_up_reward.h"
#include "play/result/passport_stamp.h"
#include "play/result/popup_passport.h"
#include "player/user_data_manager.h"

namespace palvoro {
namespace {

constexpr float kBarSeconds = 0.5f;
constexpr float kBeatSeconds = 0.125f;
constexpr float kPauseBeforeLevelUp = 0.3f;
constexpr float kPauseBeforeSkin = 0.25f;
constexpr int kLeastLevelGold = 5;
constexpr int kMostLevelGold = 10;

}  // namespace

void QFPopupPassport::OnFinished_PopupOpen() { StartRoutine(AnimCoroutime()); }

// A level-up does not end here: PopupLvUpReward only opens a popup, and its button's callbacks
// lead on to CheckGetNewSkin. Both branches therefore reach OnFinished_GuaranteeStamp, which is
// what lets the result be closed.
Routine QFPopupPassport::AnimCoroutime() {
  if (getBP > 0) co_await ProgressBarAnim(getBP);
  StarAnim();
  co_await SkinBarProgress();
  if (getBP > 0) BrilliancePointResultAnim();

  if (isNewClear && lastSmallStamp) {
    lastSmallStamp->SetCallback(ACTION(*this, OnFinished_SmallStamp));
    lastSmallStamp->PlayAnimation();
    // A tap cannot cut this wait short, because only Step looks at skipRequested. The stamp's
    // callback has to set the flag.
    co_await Until([this] { return isEndSmallStampAnim; });
  }
  co_await Waiter(kBeatSeconds);

  if (isBpLvUp) {
    co_await PopupLvUpReward();
  } else {
    co_await Waiter(kBeatSeconds);
    CheckGetNewSkin();
  }
}

// The awards are already recorded, so Player() gives the new standing and the Prev fields the old
// one.
Routine QFPopupPassport::ProgressBarAnim(int gain) {
  LogDebug("하이스코어 갱신");
  const int level = Player().BPLevel();
  const float progress = Player().BPLvProgressivePercent();
  PlaySound(E_SESound::SE_gameplay_32);

  // The bar runs over its end once, however many levels were gained.
  float t = 0;
  while (t < 1) {
    // After a level-up the target is one whole bar further. From 0.8 to 0.3 on the next level the
    // value runs from 0.8 to 1.3; halfway it is 1.05, which shows the new level with the bar at
    // 0.05.
    const float value = Lerp(bpProgressPrev, isBpLvUp ? progress + 1 : progress, t);
    const int total = totalBpPrev + static_cast<int>(std::ceil(gain * t));
    if (value >= 1) {
      mainAnimation->Play(kLevelUpState);
      ShowLevel(level, total, value - 1);
    } else {
      ShowLevel(bpLvPrev, total, value);
    }
    t = co_await Step(t, kBarSeconds);
  }
  // The loop draws before it steps, so it never draws t at 1. This sets the exact end, also after
  // a tap.
  ShowLevel(level, Player().TotalBrilliancePoint(), progress);

  const std::string tier = DT_KX_Level::GetTierCaption(level);
  if (tier != DT_KX_Level::GetTierCaption(bpLvPrev)) co_await AnnounceTier(tier);
}

Routine QFPopupPassport::AnnounceTier(std::string tier) {
  PopupManager& popups = PopupManager::Instance();
  // The caller has to wait for this dialog, so its handle is taken from the end of the open list,
  // right after loading it.
  popups.LoadPopup_OneButton("", Caption("caption256", Caption(tier)), Caption("caption209"));
  // The back key closes the dialog without its button.
  const Handle<QFPopup> dialog = popups.OpenPopups().back().popup;
  co_await Until([dialog] { return !dialog || dialog->IsClosing(); });
}

void QFPopupPassport::StarAnim() {
  // The cap keeps the index inside the arrays of stars. With one star before and three now, the
  // second and third light up, both in this frame; the delays in their clips make them appear in
  // turn.
  const int stars = std::min(Player().GetStageStar(clearedStageIdx), kStars);
  for (int i = std::max(starCountPrev, 0); i < stars; ++i) {
    PlaySound(E_SESound::star_01);
    clearStars[i]->SetActive(true);
    starEffects[i]->SetActive(true);
  }
  totalStarCountLb->SetText(std::to_string(Player().GetDailyStar()));
}

Routine QFPopupPassport::SkinBarProgress() {
  if (!skins.HasBothEnds()) co_return;
  const int stars = Player().GetDailyStar();
  float t = 0;
  while (t < 1) {
    // Stepping comes before drawing here, so the last pass draws t at 1 and no closing call is
    // needed. From 40 to 43 stars, halfway shows 42, as 1.5 rounds to 2.
    t = co_await Step(t, kBarSeconds);
    ShowStarBar(totalStarCountPrev + static_cast<int>(std::lround((stars - totalStarCountPrev) * t)),
                Lerp(skins.Progress(totalStarCountPrev), skins.Progress(stars), t));
  }
}

void QFPopupPassport::BrilliancePointResultAnim() {
  PlaySound(E_SESound::high_01);
  highPointLabel->SetText(PointsText(points.Total()));
  bpTableAnim->Restart(kHighRecordState);
}

void QFPopupPassport::OnFinished_SmallStamp() {
  // Silencing the effects has to come before the next sound, or it would cut that one off too.
  SoundManager::Instance().StopSound_SE();
  PlaySound(E_SESound::SE_gameplay_28);
  lastSmallStamp->UpdateGoldEffectObject();
  isEndSmallStampAnim = true;
}

Routine QFPopupPassport::PopupLvUpReward() {
  co_await Waiter(kPauseBeforeLevelUp);
  auto* announcement = LoadPopup<QFBPLvUpReward>(E_PopupPrefab::QF_4006_2_Popup_LevelUp);
  announcement->SetBpLv(Player().BPLevel());
  announcement->SetBtnAction(ACTION(*this, OnClickBPLvUpRewardBtn), QFBPLvUpReward::RewardType::Lv);
}

void QFPopupPassport::OnClickBPLvUpRewardBtn() {
  LoadPopup<KXPopupCommonReward>(E_PopupPrefab::QF_4001_1_Popup_CommonReward)
      ->InitPopup(E_ItemType::Gold, Rng().Range(kLeastLevelGold, kMostLevelGold + 1),
                  ACTION(*this, OnFinished_LvUpReward));
}

void QFPopupPassport::OnFinished_LvUpReward() {
  Player().SaveUserData();
  CheckGetNewSkin();
  SendGameEvent(GameEventType::HideShop);
}

void QFPopupPassport::CheckGetNewSkin() {
  // ShowSkinReward reads skins.next without a check of its own, so a missing one must be ruled out
  // here.
  if (Player().CheckGetSkinByStar() && skins.next)
    Invoke(kPauseBeforeSkin, ACTION(*this, ShowSkinReward));
  else
    OnFinished_GuaranteeStamp();
}

void QFPopupPassport::ShowSkinReward() {
  auto* reward = LoadPopup<SkinReward>(E_PopupPrefab::Popup_Skin_Reward);
  // Without the reward popup there is no close callback to wait for, so the sequence goes straight
  // to its end and the result can still be closed.
  if (!reward) return OnFinished_GuaranteeStamp();
  const int shopIdx = skins.next->shop_idx;
  SendGameEvent(GameEventType::EnterInit, DT_KX_Skin::GetSkinStateByShopID(shopIdx) == E_SkinState::Pet,
                shopIdx, themeBgName);
  reward->SetCloseCallback(ACTION(*this, OnFinished_GuaranteeStamp));
}

void QFPopupPassport::OnFinished_GuaranteeStamp() {
  mainAnimation->Play(kShowButtonsState);
  // No wait is left for a tap to skip.
  bgBoxCol->SetEnabled(false);
  enableClose = true;
}

Routine QFPopupPassport::Waiter(float seconds) {
  float t = 0;
  while (t < 1) t = co_await Step(t, seconds);
}

Task<float> QFPopupPassport::Step(float progress, float seconds) {
  // Clearing the request first means that a tap made before this frame, such as during the stamp,
  // does not count, and that one tap ends one wait only. Untouched, kBeatSeconds takes 8 frames at
  // 60 a second.
  skipRequested = false;
  co_await NextFrame();
  co_return skipRequested ? 1.0f : std::min(1.0f, progress + Time::Delta() / seconds);
}

}  // namespace palvoro
