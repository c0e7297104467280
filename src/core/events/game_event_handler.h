// The base of every component that listens to the event bus. It leaves the bus when it is destroyed.
#pragma once

#include "core/coroutine_control.h"
#include "core/events/game_event_subject.h"

namespace palvoro {

class Panel;

class GameEventHandler : public CoroutineControl {
 public:
  virtual void HandleGameEvent(GameEvent& ge) = 0;

  void RegisterGameEvent(GameEventType type);
  // In this order.
  void RegisterGameEvents(std::initializer_list<GameEventType> types);
  void UnregisterGameEvent(GameEventType type);
  // From every type.
  void UnregisterGameEvent();

  // An override calls this one.
  void OnDestroy() override { UnregisterGameEvent(); }

  // Gives a panel its place in the draw order: both its depth and its render queue.
  static void SetPanel(int panelDepth, Panel& panel);
  // The panels at and below an object, hidden ones too, by rising depth.
  static std::vector<Panel*> FindUiPanelList(const Node& root);

 private:
  std::vector<GameEventType> handlingEventTypeList;
};

}  // namespace palvoro
