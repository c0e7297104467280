#include "services/ads/popup_free_coin.h"

namespace palvoro {

bool QFPopupFreeCoin::ShowInterstitial(E_InterstitialType, const std::string&, bool) {
  // TODO
  return false;
}

}  // namespace palvoro
