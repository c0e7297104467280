/*
 * Works out what a stage's record and the player's stars are worth, and applies what a first clear
 * changes in the player's progress. It keeps no state: the tables give the rules and Player()
 * holds the progress. RecordFirstClearProgress moves the furthest stage on, and
 * PayInterruptedFirstClear relies on that to see whether a clear is still owed its progress.
 */
#include "play/result/result_rules.h"

#include "core/tables/theme_table.h"
#include "core/tables/tuning_tables.h"
#include "meta/quests/quest_manager.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {

int StarsFor(int points, int perfectScore) {
  // With a perfect score of 31, 16 points give two stars and 15 give one. Exactly half, such as 15
  // of 30, gives one as well.
  return points >= perfectScore ? 3 : 2 * points > perfectScore ? 2 : points > 0 ? 1 : 0;
}

int Extend::GetStarCountWithBp(const StageRow& stage) {
  // The first answer of a chain makes no combo. Eight answers at 3 points a combo and 10 for the
  // clear make a perfect score of 10 + 7 * 3 = 31. Points for bonus words are not part of it, so
  // they can make up for a broken combo.
  const int combos = Logic().GetAnswerCount(stage.idx) - 1;
  return StarsFor(Player().GetHighBPin(stage.idx),
                  stage.clear_point + combos * DT_KX_Constraints::GetConstraints(Constraints::combo_point));
}

SkinStretch SkinStretch::At(int stars) {
  SkinStretch stretch;
  // The search stops at the first skin in table order that is not owned, so `previous` comes from
  // the owned ones before it. With skins at 0, 30 and 60, the first two owned, 45 stars lie
  // between 30 and 60, a progress of 0.5. Once all are owned, `next` stays null.
  for (const SkinRow* skin : DT_KX_Skin::GetSkinTableAll()) {
    if (skin->reward_type != 0 && skin->reward_type != static_cast<int>(E_PurchaseType::DailyStar)) continue;
    if (!Player().IsHadSkin(DT_KX_Skin::GetSkinStateByShopID(skin->shop_idx), skin->idx)) {
      stretch.next = skin;
      break;
    }
    if (skin->price <= stars) stretch.previous = skin;
  }
  return stretch;
}

float SkinStretch::Progress(int stars) const {
  if (!HasBothEnds()) return 0;
  if (stars >= next->price) return 1;
  if (stars <= previous->price) return 0;
  // The checks above leave only star counts strictly between the two prices, so the divisor is
  // positive.
  return static_cast<float>(stars - previous->price) / static_cast<float>(next->price - previous->price);
}

std::vector<E_Alarm> AlarmsDueBefore(int stage) {
  // Both ends are excluded: with the last alarm at 10 and `stage` at 20, openings at 11 to 19
  // count. One at 20 waits for a later call.
  const auto isNew = [stage](int opensAt) { return Player().LastAlarmStage() < opensAt && opensAt < stage; };
  bool theme = false, photo = false, skin = false;
  for (const auto& [idx, row] : DT_KX_Themes::GetThemeTableDict())
    theme |= row->clearstage_idx != 0 && isNew(row->clearstage_idx);
  for (const auto& [idx, row] : DT_KX_Photostory::GetPhotoStoryTableDict())
    photo |= row->stage_idx != 1 && isNew(row->stage_idx);
  for (const SkinRow* row : DT_KX_Skin::GetSkinTableList(E_SkinState::CharOne))
    skin |= row->min_stage != 0 && isNew(row->min_stage);

  std::vector<E_Alarm> alarms;
  if (theme) alarms.push_back(E_Alarm::Theme);
  if (photo) alarms.push_back(E_Alarm::Share);
  if (skin) alarms.push_back(E_Alarm::Skin);
  return alarms;
}

bool StampPaysItem(const StageRow& stage) {
  return stage.rwd_value > 0 && (stage.rwd_type == E_ItemType::Gold || IsHintItem(stage.rwd_type));
}

void PayStampReward(const StageRow& stage) {
  if (StampPaysItem(stage))
    Player().AddItemType(stage.rwd_type, stage.rwd_value, false, IsHintItem(stage.rwd_type));
}

void RecordFirstClearProgress(int stage, const StageRow* next) {
  if (const int theme = next ? DT_KX_Themes::GetThemeIdxByStage(stage + 1) : -1; theme >= 0) {
    Player().SetCurThemeIdx(theme);
    if (LogicManager::Exists()) Logic().SetTheme();
    QuestManager::Instance().UpdateQuestData(E_QuestType::HadTheme, 1);
  }
  // Read before SetLastStage below, so the alarms are judged by the furthest stage as it was
  // before this clear.
  const int reached = Player().LastStage();
  for (E_Alarm alarm : AlarmsDueBefore(reached)) {
    Player().SetAlarmDataDict(alarm, true);
    Player().SetLastAlarmStage(reached);
  }
  Player().SetLastStage(next ? next->idx : reached);
  // Comes after SetLastStage, so that the quest is given the new furthest stage.
  QuestManager::Instance().UpdateQuestData(E_QuestType::StageClear, Player().LastStage());
}

bool PayInterruptedFirstClear() {
  const StageRow* reached = DT_KX_StageList::GetStageTableStageInfoData(Player().LastStage());
  if (!reached || !Player().IsClearStage(reached->idx)) return false;
  const StageRow* next = DT_KX_StageList::GetStageTableStageInfoData(reached->next_idx);
  // The result records the stage's stars as it pays the stamp of a stage that has a place in its group's
  // row. With stars recorded the result did open: for a stage with one after it, the stage was the last one
  // then, and stages have been added since.
  const bool resultOpened = Player().HasStageStar(reached->idx);
  // The last stage stays the furthest, so only its stars can tell a later start that this is paid.
  if (!next && resultOpened) return false;
  // With a stage after it, this makes that one the furthest. It is not cleared yet, so the next
  // call returns at the check above.
  RecordFirstClearProgress(reached->idx, next);
  if (reached->sub_order_idx != 0 && !resultOpened) PayStampReward(*reached);
  if (!next) Player().SetStarCount(0, reached->idx);
  return true;
}

}  // namespace palvoro
