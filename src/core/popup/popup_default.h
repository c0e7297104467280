// A popup with no behaviour of its own, for templates that only have something to say.
#pragma once

#include "core/popup/popup.h"

namespace palvoro {

class QFPopupDefault : public QFCommonUIPopup {};

}  // namespace palvoro
