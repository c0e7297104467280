// Counts what the player does towards the quests.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/singleton.h"
#include "player/player_enums.h"

namespace palvoro {

NAMED_ENUM(E_DailyQuestType, None, WatchAd, CorrectBonus, SharePhotoStory, ShareCameraShoot);

class QuestManager : public Component, public Singleton<QuestManager> {
 public:
  int minCount = 0;  // seconds towards the next minute of play

  void UpdateQuestData(E_QuestType type, int value);
  void UpdateDailyQuestData(E_DailyQuestType type, int value);
  void CheckCanReceiveQuestReward() {}  // TODO
  void SetNewDailyQuest();
};

}  // namespace palvoro
