#include "lobby/stage_map/stage_list.h"

namespace palvoro {

void QFStageList::InitializeSlot() {
  // TODO
}

void QFStageList::DestroyUI() {
  // TODO
}

void QFStageList::HandleGameEvent(GameEvent&) {
  // TODO
}

}  // namespace palvoro
