// The event bus. A send calls every handler of the event's type before it returns, in the order they
// registered.
//
// The list of handlers is walked live: one that registers during a delivery is reached by it, and one that
// unregisters makes the delivery skip its successor. Screens count on this when they take EnterInit only
// once.
#pragma once

#include "core/events/game_event.h"

namespace palvoro {

class GameEventHandler;

class GameEventSubject {
 public:
  static void RegisterHandler(GameEventType type, GameEventHandler& handler);
  static void UnregisterHandler(GameEventType type, GameEventHandler& handler);
  static void UnregisterHandler_All();
  // Shuts the bus for good: nothing registers and nothing is delivered afterwards.
  static void Destroy();

  // Tells whether anyone was listening; if so, the event is closed afterwards.
  static bool SendGameEvent(GameEvent& event);
};

// Marks the value of a send that goes into the event's object slot.
struct InSlot {
  std::any object;
};

namespace detail {
inline void Pack(GameEvent& event, const InSlot& slot) { event.WriteClass(slot.object); }
void Pack(GameEvent& event, const auto& value) { event.Write(value); }
}  // namespace detail

// Sends an event with these values, as in SendGameEvent(GameEventType::EnterInit, false, InSlot{words}).
bool SendGameEvent(GameEventType type, const auto&... values) {
  GameEvent event(type);
  (detail::Pack(event, values), ...);
  return GameEventSubject::SendGameEvent(event);
}

}  // namespace palvoro
