// A dog on a balloon that drifts onto the play screen every few stages, offering gold and a lightning hint in
// turn. A tap opens the offer.
#pragma once

#include "engine/anim/tween.h"

namespace palvoro {

class Animator;
class Sprite;

class QFPetBalloonPanel : public Component {
 public:
  static constexpr Vec2 kHiddenPosition{-95, -358};
  static constexpr char kAppearState[] = "pet_reward_appear";
  static constexpr char kIdleState[] = "pet_reward_idle";
  static constexpr char kDisappearState[] = "pet_reward_disappear";

  Handle<TweenPosition> PetTween;  // on all that is seen
  Handle<Animator> petMsgAnim;     // on the bubble
  Handle<Sprite> petSprite;
  Handle<Node> coinIcon;
  Handle<Node> thunderIcon;
  std::vector<Handle<Sprite>> colorToChange;
  Color coinColor;
  Color thunderColor;

  // Shows the balloon if it is due.
  void MainGamePetRewardCanOpen();
  // It stays away while its offer is open.
  void MainGamePetBalloonReward(bool offerIsOpen) { ClosePetRewardShowing = offerIsOpen; }
  void SetPetRewardResetCount();
  void PlayReverse();
  void OnClickPetReward();

  void OnCreate() override;

 private:
  void CheckerPetNotice();
  Routine Linger();

  int balloonCounter = 0;  // stages from one balloon to the next
  int petRewardResetCount = 0;
  bool petRewardShowing = false;
  bool ClosePetRewardShowing = false;
};

// It comes in at `rightEdge`, a point on that side of the screen.
QFPetBalloonPanel& BuildPetBalloonPanel(Node& parent, Vec2 rightEdge);

}  // namespace palvoro
