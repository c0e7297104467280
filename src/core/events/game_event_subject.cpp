#include "core/events/game_event_subject.h"

#include "core/events/game_event_handler.h"
#include "engine/scene/singleton.h"

namespace palvoro {
namespace {

using Handlers = std::vector<Handle<GameEventHandler>>;

// Lists are emptied but never erased, so a delivery can hold on to its own whatever the handlers do.
struct Bus {
  std::map<GameEventType, Handlers> gameEventHandlerList;
  bool destroyed = false;
};

Handlers& HandlersOf(GameEventType type) { return PerRun<Bus>().gameEventHandlerList[type]; }

bool Holds(const Handlers& handlers, const GameEventHandler* handler) {
  return std::ranges::count(handlers, handler, &Handle<GameEventHandler>::Get) > 0;
}

void Deliver(GameEvent& event, GameEventHandler* handler) {
  if (!handler) return;
  event.Reset();
  handler->HandleGameEvent(event);
}

}  // namespace

void GameEventSubject::RegisterHandler(GameEventType type, GameEventHandler& handler) {
  Handlers& handlers = HandlersOf(type);
  if (!PerRun<Bus>().destroyed && !Holds(handlers, &handler)) handlers.push_back(handler);
}

void GameEventSubject::UnregisterHandler(GameEventType type, GameEventHandler& handler) {
  std::erase_if(HandlersOf(type), [&](const auto& entry) { return entry.Get() == &handler; });
}

void GameEventSubject::UnregisterHandler_All() {
  for (auto& [type, handlers] : PerRun<Bus>().gameEventHandlerList) handlers.clear();
}

void GameEventSubject::Destroy() {
  UnregisterHandler_All();
  PerRun<Bus>().destroyed = true;
}

bool GameEventSubject::SendGameEvent(GameEvent& event) {
  Handlers& handlers = HandlersOf(event.eventType);
  // A handler that registered while hidden can go without a destruction callback.
  std::erase_if(handlers, [](const auto& entry) { return !entry; });
  if (handlers.empty()) return false;

  if (event.eventType == GameEventType::OffGameSceneSpine) {
    // The play screen and the board both unregister on this one, and neither may make the other miss it.
    for (GameEventHandler* handler : Handlers(handlers))
      if (Holds(handlers, handler)) Deliver(event, handler);
  } else {
    for (size_t i = 0; i < handlers.size(); ++i) Deliver(event, handlers[i]);
  }
  event.Close();
  return true;
}

}  // namespace palvoro
