/*
 * Runs a chain of steps in which an animation event starts the movement and, after the second
 * animation, the removal. Both animations share that one event, so StartMoving has to replace its
 * callback before OnFinishedTween starts the second.
 */
#include "puzzle/effects/magnifier_pref.h"

#include "core/effects/animation_event.h"
#include "core/loading/load_manager.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"

namespace palvoro {

void KXMagnifierPref::SetUpBonusMaginifier(Node* startObj, Node* endObj) {
  // With either end null, the tween keeps both ends it had.
  if (startObj && endObj) {
    tweenTransform->from = startObj;
    tweenTransform->to = endObj;
  }
  ReadyToMove();
}

void KXMagnifierPref::ReadyToMove() {
  tweenTransform->ResetToBeginning();
  magnifierObj->SetActive(true);
  animator->Restart("magnifier_appear");
  animationEvent->SetCallback(ACTION(*this, StartMoving));
}

void KXMagnifierPref::StartMoving() {
  tweenTransform->PlayForward();
  animationEvent->SetCallback(ACTION(*this, DestroyUI));
}

void KXMagnifierPref::OnFinishedTween() { animator->Restart("magnifier_disappear"); }

void KXMagnifierPref::DestroyUI() { UnloadObject(GetNode()); }

}  // namespace palvoro
