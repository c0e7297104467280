// The first-run prologue: picture scenes, then spelling scenes.
#pragma once

#include "core/events/game_event_handler.h"

namespace palvoro {

class KXPlayTutoScene : public GameEventHandler {
 public:
  Handle<Node> tutoScenesParent;     // the picture scenes
  Handle<Node> playTutoSceneParent;  // the spelling scenes

  // Sends Tutorial_End when it is over.
  void StartTutorial();

  void HandleGameEvent(GameEvent& ge) override;
};

void BuildPrologue(Node& root);

}  // namespace palvoro
