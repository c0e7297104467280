// Marks what a tutorial points at: when the overlay asks for its name, it answers with where it is.
#pragma once

#include "core/events/game_event_handler.h"

namespace palvoro {

class QFTutoBtnPos : public GameEventHandler {
 public:
  explicit QFTutoBtnPos(std::string target = {}) : tutorialBtnTarget(std::move(target)) {}

  std::string tutorialBtnTarget;  // the start condition of that tutorial

  void OnCreate() override { RegisterGameEvent(GameEventType::UpdateTutorialBtnWhere); }
  void HandleGameEvent(GameEvent& ge) override;
};

}  // namespace palvoro
