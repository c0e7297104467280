// The lobby, which leads to everything else.
#pragma once

#include "core/events/game_event_handler.h"

namespace palvoro {

class QFLobby : public GameEventHandler {
 public:
  static void StartMainStage();
  static void StartStoryStage(int storyIdx);

  void HandleGameEvent(GameEvent& ge) override;
};

}  // namespace palvoro
