// Shows one reward and grants it.
#pragma once

#include "core/popup/popup.h"
#include "player/player_enums.h"

namespace palvoro {

class KXPopupCommonReward : public QFCommonUIPopup {
 public:
  // `callBack` runs when the popup closes.
  void InitPopup(E_ItemType type, int count, Callback callBack = {});
};

}  // namespace palvoro
