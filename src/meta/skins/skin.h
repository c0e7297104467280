// The screen of outfits and pets.
#pragma once

#include "core/events/game_event_handler.h"

namespace palvoro {

class KXSkin : public GameEventHandler {
 public:
  void OnClickBack();
  void OnClickShop();
  void HandleGameEvent(GameEvent&) override {}
};

}  // namespace palvoro
