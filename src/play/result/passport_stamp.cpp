/*
 * Draws a stage's stamp, either marked or with its reward, and pays that reward. SetUI must come
 * first, since it stores the stage row the other steps read. Paying and showing are separate:
 * PayReward may run early and unseen, and UpdateGoldEffectObject later still plays the effect
 * without paying twice.
 */
#include "play/result/passport_stamp.h"

#include "core/effects/animation_event.h"
#include "core/events/game_event_subject.h"
#include "core/tables/theme_table.h"
#include "play/result/result_rules.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

constexpr float kHintTintAlpha = 150.0f / 255;

}  // namespace

void QFPassportStamp_Small::SetUI(bool isStamped, const StageRow& stage) {
  stageInfoData = &stage;
  const PhotoRow* chapter = DT_KX_Photostory::GetPhoto(stage.gidx);
  if (chapter && chapter->stage_idx == stage.idx && !isStamped) {
    Player().SetCurStoryStage(chapter->idx, 1, false);
    stampSprite->SetPicture("icon_stamp_story");
  } else if (const PictureRef destination = FindPicture(fmt::format("stamp_{:02}", stage.gidx))) {
    stampSprite->SetPicture(destination);
  }
  frontImgObj->SetActive(isStamped);
  // ShowReward comes last because it fills in the reward as it answers; it is not run for a marked
  // stamp or a value of 0 or less.
  rewardObj->SetActive(!isStamped && stage.rwd_value > 0 && ShowReward());
}

bool QFPassportStamp_Small::ShowReward() {
  const E_ItemType type = stageInfoData->rwd_type;
  RewardLabel->SetText(fmt::format("+{}", stageInfoData->rwd_value));
  if (type == E_ItemType::Gold) {
    RewardSprite->SetPicture("coin_01");
  } else if (IsHintItem(type)) {
    const std::string picture = LogicManager::GetItemSpriteNameByType(type);
    RewardSprite->SetPicture(picture);
    // A theme colour that can't be parsed falls back to white.
    RewardSprite->color =
        Color::Parse(DT_KX_Themes::GetThemeIconColor()).value_or(kWhite).WithAlpha(kHintTintAlpha);
    RewardSprite_Shadow->SetPicture(picture + "_shadow");
  } else if (type == E_ItemType::Theme && themePanel) {
    themePanel->SetActive(true);
    themeTexture->SetPicture(DT_KX_Themes::GetThemeName(stageInfoData->rwd_value) + "_blur");
  } else {
    return false;
  }
  return true;
}

void QFPassportStamp_Small::SetCallback(Callback action) { animationEvent->SetCallback(std::move(action)); }

bool QFPassportStamp_Small::PayReward() {
  if (!StampPaysItem(*stageInfoData)) return false;
  // Gold is announced when its coins take off.
  if (!std::exchange(isPaid, true)) PayStampReward(*stageInfoData);
  return true;
}

bool QFPassportStamp_Small::UpdateGoldEffectObject() {
  if (!PayReward()) return false;
  rewardIcon->SetActive(false);
  if (stageInfoData->rwd_type == E_ItemType::Gold) {
    goldEffectobj->SetActive(true);
    SendGameEvent(GameEventType::UpdateGold);
    Logic().MovingCurveGold(&GetNode(), nullptr, Logic().goldAnimController.goldCount_gAnim, false);
  }
  return true;
}

}  // namespace palvoro
