// Hosts the first-run prologue: starts it, waits for its end, fades its last scene out and enters the main
// scene.
#pragma once

#include "core/events/game_event_handler.h"

namespace palvoro {

class KXPlayTutoScene;

class QFTitle : public GameEventHandler {
 public:
  Handle<KXPlayTutoScene> tutoStarter;

  void OnCreate() override;
  void OnStart() override;
  void HandleGameEvent(GameEvent& ge) override;

 private:
  Routine RunPrologue();
  Routine FadeOut();

  bool tutorialEnd = false;
  bool tutoanim = false;  // the prologue asked to be faded out
};

}  // namespace palvoro
