// Counts what the player does towards the quests: sixteen ladders of goals, and one quest drawn for the day.
// After every change it tells the lobby's red dot whether there is a reward to collect.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/singleton.h"
#include "player/player_enums.h"

namespace palvoro {

NAMED_ENUM(E_DailyQuestType, None, WatchAd, CorrectBonus, SharePhotoStory, ShareCameraShoot);

class QuestManager : public Component, public Singleton<QuestManager> {
 public:
  int minCount = 0;  // seconds towards the next minute of play

  // Adds to a counter; StageClear is set instead.
  void UpdateQuestData(E_QuestType type, int value);
  // Counts only if this is what today's quest asks for.
  void UpdateDailyQuestData(E_DailyQuestType type, int value);
  // Sends QuestAlarm.
  void CheckCanReceiveQuestReward();
  // Never yesterday's quest, unless no other suits the player.
  void SetNewDailyQuest();
};

}  // namespace palvoro
