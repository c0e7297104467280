// The outside services that the managers talk to. Each is a small interface whose every call is answered, in
// a later frame; the game comes with the stand-ins of services/local.
#pragma once

#include <memory>

#include "services/ads/ad_network.h"
#include "services/cloud/cloud.h"
#include "services/social/social_network.h"
#include "services/store/store.h"

namespace palvoro {

struct Providers {
  Providers();

  std::unique_ptr<AdNetwork> ads;
  std::unique_ptr<Store> store;
  std::unique_ptr<SocialNetwork> social;
  std::unique_ptr<Cloud> cloud;
};

Providers& Services();

// Runs a routine that no screen owns, for as long as the game does.
void StartServiceRoutine(Routine routine);

}  // namespace palvoro
