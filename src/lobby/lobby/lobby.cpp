#include "lobby/lobby/lobby.h"

namespace palvoro {

void QFLobby::StartMainStage() {
  // TODO
}

void QFLobby::StartStoryStage(int) {
  // TODO
}

void QFLobby::HandleGameEvent(GameEvent&) {
  // TODO
}

}  // namespace palvoro
