// The magnifier that passes once over a bonus word's tiles and then removes itself.
#pragma once

#include "engine/scene/node.h"

namespace palvoro {

class Animator;
class QFAnimationEvent;
class TweenTransform;

class KXMagnifierPref : public Component {
 public:
  Handle<Node> magnifierObj;
  Handle<Animator> animator;
  Handle<TweenTransform> tweenTransform;
  Handle<QFAnimationEvent> animationEvent;

  void SetUpBonusMaginifier(Node* startObj, Node* endObj);
  void OnFinishedTween();

 private:
  void ReadyToMove();
  void StartMoving();
  void DestroyUI();
};

void BuildBonusMagnifierPref(Node& root);

}  // namespace palvoro
