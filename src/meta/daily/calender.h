// The calendar of daily puzzles.
#pragma once

#include "core/events/game_event_handler.h"

namespace palvoro {

class KXCalender : public GameEventHandler {
 public:
  Routine BackBtnCouroutine();
  void OnClickShop();
  void HandleGameEvent(GameEvent&) override {}
};

}  // namespace palvoro
