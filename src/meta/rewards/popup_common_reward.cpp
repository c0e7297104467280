#include "meta/rewards/popup_common_reward.h"

namespace palvoro {

void KXPopupCommonReward::InitPopup(E_ItemType, int, Callback) {
  // TODO
}

}  // namespace palvoro
