/*
 * Builds the node tree of the skin reward popup and wires its handles, with the fading content
 * above a dimmed backdrop and the figure's stage inside that content.
 */
#include "kit/kit.h"
#include "meta/skins/skin_reward.h"

namespace palvoro {

void BuildSkinRewardPopup(Node& root) {
  auto& popup = root.Add<SkinReward>();
  root.Add<Panel>();
  popup.bgPanel = kit::Layer(root, "Scenery");
  popup.bgTexture = kit::Backdrop(*popup.bgPanel, "");
  kit::Dim(*popup.bgPanel, 0.45f);
  kit::Blocker(root);

  Node& content = kit::Fitted(root, "Content", 860);
  // Starts all but invisible, because SkinReward fades this node up to 1.
  content.alpha = 0.003f;
  popup.spineAndBtnWidget = content;
  kit::Rays(content, {0, 50}, 760);
  kit::Ribbon(content, {0, 390}, 480, "skins_unlocked");
  popup.subDescLb = kit::Text(content, {0, -250}, {620, 80}, kit::kTitle.OnScenery());
  kit::PushButton(content, kit::kGo, {0, -360}, kit::kButtonSize, ACTION(popup, OnClickOK), "caption040");

  // Hidden until that fade is over, when SkinReward activates it through spineParent.
  Node& stage = kit::Hidden(content.AddChild("Stage", {0, -160}));
  popup.spineParent = stage;
  kit::Image(stage, "shadow", {}, {260, 52}, kit::kNight.WithAlpha(0.4f));
  popup.travellerParent = stage.AddChild("Traveller");
  popup.petParent = stage.AddChild("Pet");
  popup.petParent->SetScale(1.7f);
  kit::Confetti(stage, {0, 260});
  Clip pop("skin_reward_appear", kit::kMoveSeconds);
  stage.Add<Animator>().AddDefault(kit::PopIn(pop, stage));
}

}  // namespace palvoro
