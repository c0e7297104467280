/*
 * Slides a shadow sideways in the time a tile takes to move, so both arrive together.
 */
#include "puzzle/board/stone_shadow.h"

#include "puzzle/board/ui_animation.h"

namespace palvoro {

void KXStoneShadow::Move(Vec2 fromPos, Vec2 toPos, Callback animFinished) {
  KXUIAnimation& slide = KXUIAnimation::MovingX(GetNode(), fromPos.x, toPos.x, kTileMoveSeconds);
  // CloseColumns passes the shadow's present position as the goal, so it must jump back to the
  // start first.
  slide.startOnFirstFrame = true;
  slide.OnAnimationFinished = std::move(animFinished);
  slide.Play();
}

}  // namespace palvoro
