// The shop.
#pragma once

#include "core/popup/popup.h"

namespace palvoro {

class QFPopupShop : public QFCommonUIPopup {
 public:
  enum class E_TapGroup { Special = 1, Bundle, Coin };

  void ChangeTabGroup(E_TapGroup tab);
};

}  // namespace palvoro
