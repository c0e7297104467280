#include "lobby/lobby/lobby.h"

namespace palvoro {

void QFLobby::OnClickPhotoShotUIBtn() {
  // TODO
}

}  // namespace palvoro
