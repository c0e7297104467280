// Announces the reward for a new level or for a mission.
#pragma once

#include "core/popup/popup.h"

namespace palvoro {

class QFBPLvUpReward : public QFPopup {
 public:
  enum class RewardType { Lv, Time, Miss, Try };

  // The action runs once, from the button or the back key.
  void SetBtnAction(Callback action, RewardType type);
};

}  // namespace palvoro
