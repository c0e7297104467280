#include "services/ads/ad_manager.h"

namespace palvoro {

void ADManager::RequestBanner() {
  // TODO
}

void ADManager::RemoveBannerAd() {
  // TODO
}

}  // namespace palvoro
