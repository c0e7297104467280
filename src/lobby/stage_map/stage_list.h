// The stage map. It is built once, and hidden when it is left.
#pragma once

#include "core/events/game_event_handler.h"

namespace palvoro {

class QFStageList : public GameEventHandler {
 public:
  void InitializeSlot();
  void DestroyUI();

  void HandleGameEvent(GameEvent& ge) override;
};

}  // namespace palvoro
