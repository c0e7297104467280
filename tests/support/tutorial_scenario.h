// The fixture for scenarios with a player who still has something to learn.
#pragma once

#include "support/stage_scenario.h"

namespace palvoro {

class TutorialScenario : public StageScenario {
 protected:
  // From an empty data folder to the first picture of the prologue.
  void StartPrologue();
  // Drags the four words, and waits for the first stage.
  void SpellPrologue();

  // Starts in the lobby, as a player who has seen every tutorial but these.
  void StartWithUnseen(int stage, std::initializer_list<std::string_view> conditions,
                       const std::function<void()>& prepare = {});
  // The condition of the tutorial that is running, or else nothing.
  static std::string CurrentTutorial();
  void WaitForTutorial(std::string_view condition);
  // Where the overlay's finger points, in pixels; nothing while it is not shown.
  static std::optional<Vec2> PointedAt();
  void TapWhatIsPointedAt();
};

}  // namespace palvoro
