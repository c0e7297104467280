// The choice of themes.
#pragma once

#include "core/popup/popup.h"

namespace palvoro {

class KXPopupTheme : public QFCommonUIPopup {
 public:
  void OnClickClose();
  void OnClickShop();
};

}  // namespace palvoro
