/*
 * Keeps a handler's own list of event types in step with the bus, so that it can leave all of them
 * without being told which, and adds two helpers for ordering panels.
 */
#include "core/events/game_event_handler.h"

#include "engine/draw/drawable.h"

namespace palvoro {

void GameEventHandler::RegisterGameEvent(GameEventType type) {
  // Registering twice leaves one entry in this list, and the bus refuses the duplicate as well.
  if (std::ranges::count(handlingEventTypeList, type) == 0) handlingEventTypeList.push_back(type);
  GameEventSubject::RegisterHandler(type, *this);
}

void GameEventHandler::RegisterGameEvents(std::initializer_list<GameEventType> types) {
  for (GameEventType type : types) RegisterGameEvent(type);
}

void GameEventHandler::UnregisterGameEvent(GameEventType type) {
  std::erase(handlingEventTypeList, type);
  GameEventSubject::UnregisterHandler(type, *this);
}

void GameEventHandler::UnregisterGameEvent() {
  // The member is emptied before the walk, so a second call, as from OnDestroy after an explicit
  // one, finds nothing to do.
  for (GameEventType type : std::exchange(handlingEventTypeList, {}))
    GameEventSubject::UnregisterHandler(type, *this);
}

void GameEventHandler::SetPanel(int panelDepth, Panel& panel) {
  panel.depth = panelDepth;
  panel.renderQueue = panelDepth;
}

std::vector<Panel*> GameEventHandler::FindUiPanelList(const Node& root) {
  auto panels = root.GetAllInChildren<Panel>(Inactive::Include);
  // Stable, so panels of equal depth keep the order in which the node search returned them.
  std::ranges::stable_sort(panels, {}, &Panel::depth);
  return panels;
}

}  // namespace palvoro
