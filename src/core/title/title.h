// Runs the title scene: loads the tables and creates the managers if this is a cold start, has the terms
// agreed, and hands over to the prologue on the first run and to the main scene on any other.
#pragma once

#include "core/events/game_event_handler.h"

namespace palvoro {

class Title : public GameEventHandler {
 public:
  Handle<Node> loadingObj;  // shown until the prologue is up
  Builder gameManagerTemplate;

  void OnCreate() override;
  void OnStart() override;
  void HandleGameEvent(GameEvent& ge) override;

 private:
  Routine CreateManagers();
  Routine ContinueWarmStart();
  void CheckTerms();
  void LeaveTitle();
  Routine StartPrologue();

  bool ReStartMainScene = false;
};

// The logo over the city.
Title& BuildTitleScene(Node& camera);
// The pictures that the title shows in its first frame, which is the window's first picture.
inline constexpr const char* kTitleBackdrop = "bg_city";
inline constexpr const char* kTitleLogo = "logo";

}  // namespace palvoro
