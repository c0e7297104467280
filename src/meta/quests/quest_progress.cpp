/*
 * Answers two questions for the quest screens and the alarm: whether a reward can be collected,
 * and in which order the ladders are listed. It combines the player's saved position on a ladder
 * with the steps from the table and changes neither, though DailyQuestCount hands out a reference
 * that callers write through.
 */
#include "meta/quests/quest_progress.h"

#include "player/user_data_manager.h"

namespace palvoro {
namespace {

struct Standing {
  const QuestStepRow* step;
  float progress;
};

Standing StandingOn(const CustomList<QuestStepRow>& steps, const UserData::QuestDatas& ladder) {
  // Position 0 counts as standing before the first step, and a position past the end keeps the
  // last step. Both rank with progress 0, so finished ladders sink below those under way.
  if (ladder.curOrderidx == 0) return {steps.front(), 0};
  if (ladder.curOrderidx > std::ssize(steps)) return {steps.back(), 0};
  for (const QuestStepRow* step : steps)
    if (step->order_idx == ladder.curOrderidx)
      return {step, 1.0f / std::max(step->need_count, 1) * ladder.curValue};
  return {nullptr, 0};
}

}  // namespace

int& DailyQuestCount() { return Player().GetQuestDataDict()[E_QuestType::DailyQuest].curValue; }

bool CanCollectDailyQuest() {
  const DailyQuestRow* quest = Player().TodayDailyQuest();
  return quest && !Player().DailyQuestClear() && DailyQuestCount() >= quest->need_count;
}

bool CanCollectStep(const UserData::QuestDatas& ladder) {
  const QuestStepRow* step = DT_KX_Quest::GetCurAchievementData(ladder.gidx, ladder.curOrderidx);
  return step && !ladder.allClear && ladder.curValue >= step->need_count;
}

std::vector<const QuestStepRow*> StepsByProgress() {
  std::vector<Standing> standings;
  for (const auto& [group, steps] : DT_KX_Quest::GetQuestAchievementData()) {
    const UserData::QuestDatas* ladder = Player().GetQuestDataDict().Find(static_cast<E_QuestType>(group));
    if (!ladder || steps.empty()) continue;
    // A ladder whose position matches no step is left out of the list.
    if (const Standing standing = StandingOn(steps, *ladder); standing.step) standings.push_back(standing);
  }

  // An exchange sort, which puts ties in the same order with every standard library.
  std::vector<const QuestStepRow*> ordered;
  for (auto place = standings.begin(); place != standings.end(); ++place) {
    for (auto later = place + 1; later != standings.end(); ++later)
      if (place->progress < later->progress) std::iter_swap(place, later);
    ordered.push_back(place->step);
  }
  return ordered;
}

}  // namespace palvoro
