// Offers gold for an advertisement, and is the gate that every interstitial passes.
#pragma once

#include "core/popup/popup.h"
#include "services/ads/interstitial_type.h"

namespace palvoro {

class QFPopupFreeCoin : public QFCommonUIPopup {
 public:
  // Tells whether one was started.
  static bool ShowInterstitial(E_InterstitialType occasion, const std::string& result, bool isForced);
};

}  // namespace palvoro
