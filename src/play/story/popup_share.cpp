#include "play/story/popup_share.h"

namespace palvoro {

void KXPopupShare::OnClickClose() {
  // TODO
}

}  // namespace palvoro
