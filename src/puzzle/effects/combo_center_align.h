// Keeps the two labels of the combo counter centred as a pair when the count grows wider.
#pragma once

#include "core/events/game_event_handler.h"

namespace palvoro {

class Label;

class ComboCenterAlign : public GameEventHandler {
 public:
  Handle<Label> count;
  Handle<Label> combo;
  float padding = 5;  // on either side of the gap between them

  void OnCreate() override;
  void HandleGameEvent(GameEvent& ge) override;
  void ToPivotCenter();
};

}  // namespace palvoro
