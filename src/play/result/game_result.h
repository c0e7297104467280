// The older, full-screen result of a stage.
#pragma once

#include "core/events/game_event_handler.h"
#include "engine/scene/singleton.h"

namespace palvoro {

class QFGameResult : public GameEventHandler, public Singleton<QFGameResult> {
 public:
  void OnClickDict() {}   // TODO
  void OnClickLevel() {}  // TODO
  static bool isGameResultScene() { return Exists(); }
};

}  // namespace palvoro
