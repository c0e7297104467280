// The banner, the interstitials and the rewarded advertisements.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/singleton.h"

namespace palvoro {

class ADManager : public Component, public Singleton<ADManager> {
 public:
  bool IsInterstitialEnd = true;  // false while an interstitial is showing

  void SetInterstitialEnd() { IsInterstitialEnd = true; }
  void RequestBanner();
  void RemoveBannerAd();
};

}  // namespace palvoro
