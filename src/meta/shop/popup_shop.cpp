#include "meta/shop/popup_shop.h"

namespace palvoro {

void QFPopupShop::ChangeTabGroup(E_TapGroup) {
  // TODO
}

}  // namespace palvoro
