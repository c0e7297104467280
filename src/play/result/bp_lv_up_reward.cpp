#include "play/result/bp_lv_up_reward.h"

namespace palvoro {

void QFBPLvUpReward::SetBtnAction(Callback, RewardType) {
  // TODO
}

}  // namespace palvoro
