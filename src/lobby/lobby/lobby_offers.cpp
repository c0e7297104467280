#include "lobby/lobby/lobby.h"

namespace palvoro {

void QFLobby::SpotUpOffer() {
  // TODO
}

}  // namespace palvoro
