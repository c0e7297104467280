// The album of the story's photos.
#pragma once

#include "core/popup/popup.h"

namespace palvoro {

class KXPopupShare : public QFCommonUIPopup {
 public:
  void OnClickClose();
};

}  // namespace palvoro
