// The finger that shows a beginner what to drag: it slides along a word, over a frame around its tiles.
#pragma once

#include "core/events/game_event_handler.h"
#include "engine/anim/tween.h"

namespace palvoro {

class Sprite;

class PointAniAnchor : public GameEventHandler {
 public:
  Handle<Sprite> maskSprite;
  Handle<TweenPosition> pointAniTween;

  void OnCreate() override;
  void HandleGameEvent(GameEvent& ge) override;

 private:
  // The ends are the places of the word's first and last tile.
  void Show(Vec2 from, Vec2 to, bool isVertical, int tileCount);
};

// `boardOrigin` is where the board's starting point stands in the parent.
PointAniAnchor& BuildFingerPointer(Node& parent, Vec2 boardOrigin);

}  // namespace palvoro
