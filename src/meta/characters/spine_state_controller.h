// Lets a traveller show an emotion now and then while the lobby is on screen.
#pragma once

#include "core/events/game_event_handler.h"

namespace palvoro {

class Skeleton;

class KXSpineStateController : public GameEventHandler {
 public:
  Handle<Skeleton> curSkeletonAnimation;
  std::vector<std::string> emotionList{"bad", "good1", "good2", "good3", "wink"};

  // Shows one now, and sends CharacterEmotion.
  void OnClickChar();
  // Starts the wait for the next one afresh.
  void SetRandomTime();

  void OnCreate() override;
  void HandleGameEvent(GameEvent& ge) override;

 private:
  float emotionChangedTime = 2;  // seconds; the first comes soon, as a greeting
};

}  // namespace palvoro
