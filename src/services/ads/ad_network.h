// What the game needs of an advertising service.
#pragma once

#include <string>

#include "engine/scene/routine.h"

namespace palvoro {

enum class AdFormat { Interstitial, Rewarded };
enum class AdOutcome { Failed, Closed, Earned };

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  // Tells whether the unit now holds an advertisement.
  virtual Task<bool> Load(std::string unit) = 0;
  // Ends when the player is back in the game.
  virtual Task<AdOutcome> Show(std::string unit, AdFormat format) = 0;

  // Along the bottom of the screen, from now on. Tells whether there is one.
  virtual bool CreateBanner() = 0;
  virtual void SetBannerVisible(bool visible) = 0;
  virtual void DestroyBanner() = 0;
};

}  // namespace palvoro
