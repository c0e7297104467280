// One stage's place in the result's row of stamps. Until the stage is cleared it shows the stage's reward.
#pragma once

#include "core/tables/stage_tables.h"
#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace palvoro {

class QFAnimationEvent;

class QFPassportStamp_Small : public Component {
 public:
  static constexpr char kStampState[] = "passport_stamp";

  Handle<Node> frontImgObj;  // the mark
  Handle<Sprite> stampSprite;
  Handle<Node> goldEffectobj;
  Handle<Animator> mainAnim;
  Handle<QFAnimationEvent> animationEvent;
  Handle<Node> rewardObj;
  Handle<Node> rewardIcon;  // holds the next three
  Handle<Sprite> RewardSprite;
  Handle<Sprite> RewardSprite_Shadow;
  Handle<Label> RewardLabel;
  Handle<Node> themePanel;  // these two only on a theme's stamp
  Handle<Sprite> themeTexture;

  // Drawing the unstamped stage that opens a story chapter also starts that chapter.
  void SetUI(bool isStamped, const StageRow& stage);
  // Runs when the stamp has come down.
  void SetCallback(Callback action);
  void PlayAnimation() { mainAnim->Restart(kStampState); }
  // Pays the stage's gold or hints unseen, and only once. Tells whether the stage has any.
  bool PayReward();
  // The same, with the reward seen to leave the stamp.
  bool UpdateGoldEffectObject();

 private:
  bool ShowReward();

  const StageRow* stageInfoData = nullptr;
  bool isPaid = false;
};

void BuildPassportStamp(Node& root);
void BuildPassportThemeStamp(Node& root);

}  // namespace palvoro
