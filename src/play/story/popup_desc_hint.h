// The stage's hint sentence, with dots for the answers that are still to be found.
#pragma once

#include "core/popup/popup.h"

namespace palvoro {

class KXPopupDescHint : public QFCommonUIPopup {
 public:
  Callback onClose;  // runs when the popup is torn down
};

}  // namespace palvoro
