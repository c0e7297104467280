/*
 * Draws the quest rows from the save and the tables, and pays out when a reward is tapped.
 * Collecting runs in a fixed order: pay, store the new state, redraw the row, then
 * FinishCollecting, which renews the alarm and saves. The alarm makes the open popup redraw its
 * rows, this one included, so the new state must be in place before it is sent.
 */
#include "meta/quests/quest_rows.h"

#include "core/sound/play_sound.h"
#include "core/tables/caption_table.h"
#include "core/tables/skin_table.h"
#include "meta/quests/quest_manager.h"
#include "meta/quests/quest_progress.h"
#include "platform/log.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

const char* IconOf(E_QuestType type) {
  using enum E_QuestType;
  switch (type) {
    case StageClear: return "icon_map";
    case ContinuityGame: return "icon_fire";
    case PlayTime: return "icon_hourglass";
    case HadDevozSkin: return "Thumb_Stage_Devoz";
    case HadZuzuvuSkin: return "Thumb_Stage_Zuzuvu";
    case HadPetSkin: return "icon_dog";
    case HadTheme: return "icon_palette";
    case HadStar: return "icon_calendar";
    case CorrectWord: return "icon_letters";
    case UsedMagnify: return "item_magnifier";
    case UsedLight: return "item_light";
    case UsedShuffle: return "item_shuffle";
    case UsedBonusWord: return "icon_gem";
    case Shared: return "icon_share";
    case CameraSingle:
    case CameraCouple: return "icon_camera";
    default: return "icon_target";
  }
}

E_QuestType CounterOf(const QuestStepRow& step) { return static_cast<E_QuestType>(step.quest_type); }
E_ItemType RewardOf(const QuestStepRow& step) { return static_cast<E_ItemType>(step.reward_type); }

}  // namespace

void QuestRow::ShowProgress(const std::string& captionId, int count, int needed, bool collected) {
  // A collected quest shows exactly its goal, whatever the counter says: with 23 counted of 20 it
  // reads "20/20", while before collecting it reads "23/20".
  if (collected) count = needed;
  const bool reached = count >= needed;
  questTitleLb->SetText(Caption(captionId, needed));
  progressLb->SetText(fmt::format("{}/{}", count, needed));
  // The reached case is settled first, which keeps the bar from passing 1 and keeps a goal of 0
  // out of the division. Otherwise 5 of 20 gives 0.25.
  questProgressBar->SetValue(reached ? 1 : static_cast<float>(count) / needed);
  checkObj->SetActive(reached);
  completePanel->SetActive(collected);
  recieveBtn->SetActive(!collected);
  // Before the goal the button is visible but disabled, with its grey face.
  recieveBtn->SetEnabled(reached);
  rewardBtnBg->SetActive(reached);
  rewardBtnBgClose->SetActive(!reached);
}

void QuestRow::PayGold(int amount) {
  PlaySound(E_SESound::SE_all_12);
  // The coins are hung on popupParent, so it must be set before gold is paid. The flight is only
  // for show; the amount is credited by the next statement.
  Logic().MovingCurveGold(goldIcon, popupParent, Logic().goldAnimController.goldCount_gAnim, false);
  Player().AddItemType(E_ItemType::Gold, amount, false, false);
}

void QuestRow::FinishCollecting() {
  // Checked before saving, so the save is made with the renewed alarm.
  QuestManager::Instance().CheckCanReceiveQuestReward();
  Player().SaveUserData();
}

void KXQuestDailySlotPref::SetUI() {
  const DailyQuestRow* quest = Player().TodayDailyQuest();
  if (!quest) return;
  ShowProgress(quest->caption_id, DailyQuestCount(), quest->need_count, Player().DailyQuestClear());
  rewardGoldLb->SetText(std::to_string(quest->reward_coin));
}

void KXQuestDailySlotPref::OnClickRecieveBtn() {
  // Tested again at the tap, so a quest already collected, or a day without one, pays nothing.
  if (!CanCollectDailyQuest()) return;
  PayGold(Player().TodayDailyQuest()->reward_coin);
  Player().SetDailyQuestClear(true);
  SetUI();
  FinishCollecting();
}

void KXQuestSlotPref::Setup(const QuestStepRow& step, Node& parent) {
  achievementQuestData = &step;
  popupParent = parent;
  questIcon->SetPicture(IconOf(CounterOf(step)));
  SetUI();
}

void KXQuestSlotPref::SetUI() {
  // Setup must have run, since the step is dereferenced without a test.
  const QuestStepRow& step = *achievementQuestData;
  const UserData::QuestDatas ladder = Player().GetQuestDataDict().ValueOr(CounterOf(step));
  ShowProgress(step.caption_id, ladder.curValue, step.need_count, ladder.allClear);
  if (CounterOf(step) == E_QuestType::ContinuityGame) LogDebug("CONTINU");

  rewardGoldObj->SetActive(RewardOf(step) == E_ItemType::Gold);
  rewardGoldLb->SetText(std::to_string(step.reward_v1));
  rewardSkinObj->SetActive(RewardOf(step) == E_ItemType::Skin);
  // The skin is looked up for gold rewards too. If none is found the picture is cleared, and the
  // skin's node is inactive in that case anyway.
  const SkinRow* skin = DT_KX_Skin::GetSkinDataByShopID(step.reward_v2);
  skinSprite->SetPicture(skin ? skin->quest_img : "");

  const int steps = DT_KX_Quest::AchievementDataMaxCountByGidx(step.gidx);
  for (int i = 0; i < std::ssize(StarObjArr); ++i) {
    StarObjArr[i]->SetActive(i < steps);
    // Steps are numbered from 1, so at step 3 the first two stars are filled. After the last of
    // five the position is 6, and all five are.
    StarClearObjArr[i]->SetActive(i + 1 < ladder.curOrderidx);
  }
}

void KXQuestSlotPref::OnClickReviceBtn() {
  const QuestStepRow& step = *achievementQuestData;
  const UserData::QuestDatas ladder = Player().GetQuestDataDict().ValueOr(CounterOf(step));
  // Pays before the step is advanced, because PayReward reads the reward from the row's current
  // step.
  PayReward();
  const bool wasLast = step.order_idx == DT_KX_Quest::AchievementDataMaxCountByGidx(step.gidx);
  // The counter is carried over, so progress beyond one goal counts towards the next. Collecting
  // step 5 of 5 stores position 6 and marks the ladder as all clear.
  Player().SetQuestDataDict(CounterOf(step), step.gidx, step.order_idx + 1, ladder.curValue, wasLast);
  // After the last step there is no next one; the row keeps showing that step, now as collected.
  if (const QuestStepRow* next = DT_KX_Quest::GetNextAchievementData(step.gidx, step.order_idx))
    achievementQuestData = next;
  SetUI();
  FinishCollecting();
}

void KXQuestSlotPref::PayReward() {
  const QuestStepRow& step = *achievementQuestData;
  if (RewardOf(step) == E_ItemType::Gold) return PayGold(step.reward_v1);

  const SkinRow* skin = DT_KX_Skin::GetSkinDataByShopID(step.reward_v2);
  if (RewardOf(step) != E_ItemType::Skin || !skin) return;
  PlaySound(E_SESound::SE_all_12);
  Player().AddSkin(DT_KX_Skin::GetSkinStateByShopID(skin->shop_idx), skin->idx, skin->shop_idx, false, true);
}

}  // namespace palvoro
