#include "meta/skins/skin.h"

namespace palvoro {

void KXSkin::OnClickBack() {
  // TODO
}

void KXSkin::OnClickShop() {
  // TODO
}

}  // namespace palvoro
