/*
 * Answers the overlay's question with this node's world position, but only when the name asked for
 * is its own.
 */
#include "lobby/tutorial/tuto_btn_pos.h"

#include "engine/scene/node.h"

namespace palvoro {

void QFTutoBtnPos::HandleGameEvent(GameEvent& ge) {
  if (ge.ReadString() != tutorialBtnTarget) return;
  const Vec2 place = GetNode().WorldPosition();
  SendGameEvent(GameEventType::UpdateTutorialBtnPosition, place.x, place.y);
}

}  // namespace palvoro
