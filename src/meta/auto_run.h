// Drives unattended play: every second it sends AutoRun, which dialogs and rewards answer by pressing their
// default button. It does not listen of its own accord; whoever wants it registers it for ProcessOneSecond.
#pragma once

#include "core/events/game_event_handler.h"

namespace palvoro {

class AutoRun : public GameEventHandler {
 public:
  bool isAutoRun = false;

  void HandleGameEvent(GameEvent& ge) override {
    if (isAutoRun && ge.eventType == GameEventType::ProcessOneSecond) SendGameEvent(GameEventType::AutoRun);
  }
};

}  // namespace palvoro
