/*
 * Runs the popup after a stage is cleared: it reads the result, notes the player's standing before
 * it, shows that, and stores the new points, stars and progress without waiting for the table's
 * animation. Closing it sets the next stage and brings back the play screen or opens a story
 * chapter. The order in EnterInit matters: the old values are read before anything is recorded,
 * and the stamps and points are worked out before RecordAwards uses them.
 */
#include "play/result/popup_passport.h"

#include "core/game_log.h"
#include "core/loading/load_manager.h"
#include "core/sound/play_sound.h"
#include "core/tables/caption_table.h"
#include "core/tables/theme_table.h"
#include "core/tables/tuning_tables.h"
#include "lobby/top_bar/common_ui.h"
#include "play/dictionary/word_look_up.h"
#include "play/result/passport_stamp.h"
#include "play/screen/game_scene.h"
#include "play/story/chapter_slot_pref.h"
#include "player/user_data_manager.h"
#include "puzzle/answers/look_up.h"
#include "puzzle/logic/logic_manager.h"
#include "services/ads/ad_manager.h"
#include "services/ads/popup_free_coin.h"

namespace palvoro {
namespace {

// Without a skin the picture is hidden. A pet's is moved to (0, 14), a little higher than the
// others.
void ShowSkinThumbnail(Sprite& thumbnail, const SkinRow* skin) {
  constexpr Vec2 kPetOffset{0, 14};
  thumbnail.SetActive(skin != nullptr);
  if (!skin) return;
  thumbnail.SetPicture(skin->char_thumbnail);
  if (DT_KX_Skin::GetSkinStateByShopID(skin->shop_idx) == E_SkinState::Pet)
    thumbnail.GetNode().position = kPetOffset;
}

}  // namespace

void QFPopupPassport::HandleGameEvent(GameEvent& ge) {
  if (ge.eventType == GameEventType::EnterInit) {
    // Taken once: a second EnterInit would read a result and award it again.
    UnregisterGameEvent(GameEventType::EnterInit);
    EnterInit(ge);
  } else if (ge.eventType == GameEventType::AutoRun) {
    OnClickButton_Close(true);
  }
}

void QFPopupPassport::EnterInit(GameEvent& ge) {
  SendGameEvent(GameEventType::HideShop);
  SendGameEvent(GameEventType::StageClear);
  RegisterGameEvent(GameEventType::AutoRun);
  QFPopupFreeCoin::SendFacebookStageLog(E_FBLogCustomEventName::i_scene_clear, true, "");
  // Read before RecordNewClear, which can change the theme.
  themeBgName = KXCommonUI::Instance().backGround->PictureName();

  // The first value is not used but has to be read, as reads follow the order in which the event
  // was filled.
  ge.ReadBool();
  const int group = ge.ReadInt();
  clearedStageIdx = ge.ReadInt();
  isNewClear = ge.ReadBool();
  const int bonusWordCount = ge.ReadInt();
  clearedStageData = DT_KX_StageList::GetStageTableStageInfoData(clearedStageIdx);
  if (clearedStageData)
    nextStageData = DT_KX_StageList::GetStageTableStageInfoData(clearedStageData->next_idx);
  // From here to bpProgressPrev the standing before this clear is kept; once RecordNewClear and
  // RecordAwards have run it could no longer be read, and the level-up check and the gain in
  // points need it.
  starCountPrev = Player().GetStageStar(clearedStageIdx);
  totalStarCountPrev = Player().GetDailyStar();
  prevHigh = Player().GetHighBPin(clearedStageIdx);
  bpLvPrev = Player().BPLevel();
  totalBpPrev = Player().TotalBrilliancePoint();
  bpProgressPrev = Player().BPLvProgressivePercent();
  if (isNewClear) RecordNewClear();

  titleLb->SetText(Caption("caption051", clearedStageIdx));
  nextStageLb->SetText(nextStageData ? Caption("caption026", nextStageData->idx) : Caption("caption083"));
  SetIconImg();
  BPTableInit();
  StarInit();
  StampInit(DT_KX_StageList::GetStageTableStageInfoList(group));
  Player().ClearAtStageHintData(Player().CurrentStage());
  PlaySound(E_SESound::SE_gameplay_35);
  UpdateBPTable(bonusWordCount);
  UpdateRealBp();
  RecordAwards();
}

void QFPopupPassport::RecordNewClear() {
  // Before the theme changes: the play screen holds on to the old scenery and fades it out later.
  if (nextStageData && DT_KX_Themes::GetThemeIdxByStage(clearedStageIdx + 1) >= 0)
    SendGameEvent(GameEventType::EarnNewTheme);
  RecordFirstClearProgress(clearedStageIdx, nextStageData);
}

void QFPopupPassport::RecordAwards() {
  if (getBP > 0) Player().AddBrilliancePoint(getBP, clearedStageIdx);
  // The points are added first, so this compares the new level with the one kept in EnterInit.
  isBpLvUp = Player().BPLevel() != bpLvPrev;
  if (clearedStageData) Player().SetStarCount(Extend::GetStarCountWithBp(*clearedStageData), clearedStageIdx);
  if (!isNewClear) return;
  // The stamp's gold is stored with the progress that tells a later start that it was paid: apart, a kill
  // between the two would leave the gold paid and the stage owed it, and the next start would pay again.
  const auto together = UserDataManager::SavingTogether();
  // No stamp is kept when the cleared stage has no place in the row; the save still follows.
  if (lastSmallStamp) lastSmallStamp->PayReward();
  Player().SaveUserData();
}

void QFPopupPassport::BPTableInit() {
  ShowLevel(bpLvPrev, totalBpPrev, bpProgressPrev);
  highPointLabel->SetText(PointsText(prevHigh));
}

void QFPopupPassport::StarInit() {
  totalStarCountLb->SetText(std::to_string(totalStarCountPrev));
  for (int i = 0; i < kStars; ++i) clearStars[i]->SetActive(i < starCountPrev);
}

void QFPopupPassport::UpdateBPTable(int bonusWordCount) {
  const auto worth = DT_KX_Constraints::GetConstraints;
  points = {.combo = Player().GetTotalComboCountAt(clearedStageIdx) * worth(Constraints::combo_point),
            .bonus = bonusWordCount * worth(Constraints::bonus_point),
            .clear = clearedStageData ? clearedStageData->clear_point : 0};
  // Just the gain over the best earlier result counts: 150 points against 120 add 30, and 110 add
  // nothing.
  getBP = std::max(0, points.Total() - prevHigh);
  // Has to wait until the combo points above have been worked out from the count.
  Player().ClearTotalComboCount();
}

void QFPopupPassport::UpdateRealBp() {
  comboPointLabel->SetText(PointsText(points.combo));
  bonusPointLabel->SetText(PointsText(points.bonus));
  clearPointLabel->SetText(PointsText(points.clear));
  totalPointLabel->SetText(PointsText(points.Total()));
  bpTableAnim->Restart(kFillTableState);
}

void QFPopupPassport::SetIconImg() {
  skins = SkinStretch::At(totalStarCountPrev);
  ShowSkinThumbnail(*prevSkinSprite, skins.previous);
  ShowSkinThumbnail(*nextSkinSprite, skins.next);
  prevSkinPriceLb->SetCaption("caption311");
  nextSkinPriceLb->SetText(skins.next ? std::to_string(skins.next->price) : "???");
  ShowStarBar(totalStarCountPrev, skins.Progress(totalStarCountPrev));
}

void QFPopupPassport::StampInit(const CustomList<StageRow>& group) {
  if (!clearedStageData || group.empty()) return QFLogError("스테이지의 정보가 없습니다.");
  int position = 0;
  for (const StageRow* stage : group) {
    auto* stamp = LoadItem<QFPassportStamp_Small>(stage->rwd_type == E_ItemType::Theme
                                                      ? E_PrefabName::PassportStampTheme
                                                      : E_PrefabName::PassportStampSmall,
                                                  *smallStampGrid);
    stamp->GetNode().name = fmt::format("PassportStampSmall_{:03}", ++position);
    // RecordNewClear has already run, so the stage just cleared goes by isNewClear instead of the
    // stored progress; otherwise its stamp could come up marked before it has been stamped.
    const bool isCleared = stage->idx == clearedStageIdx ? !isNewClear : Player().IsClearStage(stage->idx);
    stamp->SetUI(isCleared || clearedStageData->sub_order_idx == 0, *stage);
    // Positions count from 1, so a sub_order_idx of 0 matches none: the whole row is then shown
    // stamped and no stamp is kept for the reward.
    if (position == clearedStageData->sub_order_idx) lastSmallStamp = stamp;
  }
  smallStampGrid->Reposition();
}

void QFPopupPassport::ShowLevel(int level, int totalPoints, float progress) {
  bpLvLabel->SetText(std::to_string(level));
  totalBPLabel->SetText(std::to_string(totalPoints));
  bpProgressbar->SetValue(progress);
}

void QFPopupPassport::ShowStarBar(int stars, float progress) {
  skinStarBar->SetValue(progress);
  // Puts the pointer at the end of the fill, with 0 in the middle of the bar: at a width of 400,
  // 0.75 gives 0.25 * 400 = 100 and 0 gives -200.
  curStarBarPointer->position.x = (progress - 0.5f) * skinStarBar->foreground->size.x;
  curStarBarLabel->SetText(std::to_string(stars));
}

void QFPopupPassport::OnClickNextStage() {
  if (enableClose) OnClickButton_Close(true);
}

void QFPopupPassport::OnClickRewardNextStage() {
  if (!enableClose) return;
  ADManager::Instance().StartCommonReward(ADType::ResultReward, E_ItemType::Gold, kAdGold,
                                          ACTION(*this, OnClickButton_Close, true));
}

void QFPopupPassport::OnClickDictionaryBtn() {
  PlayClick();
  std::vector<DictionaryCall> words;
  for (const Stage& row : LogicManager::GetStageData(clearedStageIdx))
    words.push_back({clearedStageIdx, row.DictionaryWord});
  OpenDictionary(words);
}

void QFPopupPassport::OnClickButton_Close(bool enableAnimation) {
  // Noted even while closing is barred. Below, enableClose is taken back as it is tested, so a
  // second call does not start the next stage again.
  skipRequested = true;
  if (!std::exchange(enableClose, false)) return;
  QFPopupFreeCoin::SendFacebookStageLog(E_FBLogCustomEventName::c_scene_clear, true, "", "Next_Level");
  StartNextStage();
  QFCommonUIPopup::OnClickButton_Close(enableAnimation);
}

void QFPopupPassport::StartNextStage() {
  Player().setStage(nextStageData ? nextStageData->idx : clearedStageIdx);
  Player().ClearCorrectAnswer();
  Player().ClearStageSavedBoardData();
  Player().SaveUserData();  // with the advertisement's gold, if that was taken
  QFGameScene& screen = QFGameScene::Instance();
  screen.PrepareNextStage();

  // The next stage is looked up from clearedStageData, so that row exists here too. A new photo
  // group opens its chapter first, and the play screen is unloaded.
  if (isNewClear && nextStageData && nextStageData->photo_gidx != clearedStageData->photo_gidx) {
    LoadScreen<KXChapterSlotPref>(E_ScenePrefab::QF_3001_5_Chater)->SetUp(nextStageData);
    screen.DestroyUI();
    UnloadObject(screen);
    return;
  }
  // After stage 12 with 13 next, the current stage is 13 and stays. With no next stage it is still
  // 12, so the player goes to the last stage reached.
  if (Player().CurrentStage() != clearedStageIdx + 1) Player().setStage(Player().LastStage());
  screen.SetActive(true);
  SendGameEvent(GameEventType::MainGameEnterInit, Player().CurrentStage(), true);
}

}  // namespace palvoro
