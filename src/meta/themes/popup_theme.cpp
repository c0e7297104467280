#include "meta/themes/popup_theme.h"

namespace palvoro {

void KXPopupTheme::OnClickClose() {
  // TODO
}

void KXPopupTheme::OnClickShop() {
  // TODO
}

}  // namespace palvoro
