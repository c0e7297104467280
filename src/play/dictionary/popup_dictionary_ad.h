// The dictionary panel of the play screen.
#pragma once

#include "core/popup/popup.h"

namespace palvoro {

class QFPopupDictionaryAd : public QFCommonUIPopup {
 public:
  Callback onClose;  // runs when the popup is torn down

  // Forgets the words that have been looked up, whose texts are in the interface language.
  static void ClearWordCache() {}  // TODO
};

}  // namespace palvoro
