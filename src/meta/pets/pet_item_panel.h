// Slides onto the play screen for a moment when the pet has spent a bone on a hint, and shows how many are
// left.
#pragma once

#include "engine/anim/tween.h"

namespace palvoro {

class Sprite;

class QFPetItemPanel : public Component {
 public:
  static constexpr Vec2 kHiddenPosition{-155, 0};

  Handle<TweenPosition> PetTween;  // on all that is seen
  Handle<Node> petMsgObj;          // says that no bone is left
  Handle<Sprite> petSprite;
  Handle<Sprite> itemSprite;
  std::vector<Handle<Node>> pips;  // each covers its own dark outline

  void InitializePetItemPanel();
  void StartPetNoticeAppear();

 private:
  Routine ShowChange(int total);
  void SetPips(int total);

  int prevRewardCount = -1;
  bool petRewardShowing = false;
};

// It comes in at `leftEdge`, a point on that side of the screen.
QFPetItemPanel& BuildPetItemPanel(Node& parent, Vec2 leftEdge);

}  // namespace palvoro
