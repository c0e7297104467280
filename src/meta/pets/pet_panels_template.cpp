/*
 * Builds the node trees of the two pet panels and fills in the handles that the panels work
 * through. Each panel component sits on a root that stays put, while a child carries the
 * TweenPosition, so that hiding the moving part leaves the component itself active. Pet pictures
 * start out empty and are chosen at run time.
 */
#include "kit/kit.h"
#include "meta/pets/pet_balloon_panel.h"
#include "meta/pets/pet_item_panel.h"

namespace palvoro {
namespace {

void AddOfferBubble(QFPetBalloonPanel& panel, Node& parent) {
  Node& bubble = parent.AddChild("Offer", {-88, 20});
  Node& body = kit::Bubble(bubble, {}, {96, 80}, 18);
  // Both icons lie on the same spot, so just one of them should be active at a time.
  panel.coinIcon = kit::Image(body, "item_gold", {0, 2}, {56, 56}).GetNode();
  panel.thunderIcon = kit::Image(body, "icon_lightning", {0, 2}, {56, 56}).GetNode();

  Clip appear(QFPetBalloonPanel::kAppearState, 0.5f), idle(QFPetBalloonPanel::kIdleState, 1.2f),
      disappear(QFPetBalloonPanel::kDisappearState, kit::kMoveSeconds);
  // The appearing clip leads into the idle one by name, and the idle one loops until another state
  // is played.
  kit::PopIn(appear, body).Then(idle.name);
  kit::Bump(idle, body, 0, 1.12f).Looping();
  kit::PopOut(disappear, body);
  panel.petMsgAnim = kit::Hidden(bubble.Add<Animator>().Add(appear).Add(idle).Add(disappear));
}

}  // namespace

QFPetBalloonPanel& BuildPetBalloonPanel(Node& parent, Vec2 rightEdge) {
  constexpr Vec2 kHidden = QFPetBalloonPanel::kHiddenPosition;
  // Subtracting kHidden here cancels the slider's own offset. Hidden, the slider lies at rightEdge
  // + (160, -40); after its move of (-222, 40) it rests at rightEdge + (-62, 0).
  Node& root = parent.AddChild("PetBalloon", rightEdge + Vec2(160, -40) - kHidden);
  auto& panel = root.Add<QFPetBalloonPanel>();
  panel.coinColor = kit::kCoral.top;
  panel.thunderColor = kit::kBlue.top;

  Node& slider = root.AddChild("Slider", kHidden);
  panel.PetTween = kit::Hidden(slider.Add<TweenPosition>(kHidden, kHidden + Vec2(-222, 40), 0.7f));
  const auto button = kit::TapArea(slider, {}, {116, 180}, ACTION(panel, OnClickPetReward));
  Node& floating = button.face.AddChild("Floating");
  kit::Bob(floating, {0, 8}, 1.3f);
  panel.colorToChange = {kit::Image(floating, "play_balloon", {0, 26})};
  panel.petSprite = kit::Image(floating, "", {0, -52}, {100, 100});
  AddOfferBubble(panel, floating);
  return panel;
}

QFPetItemPanel& BuildPetItemPanel(Node& parent, Vec2 leftEdge) {
  constexpr Vec2 kHidden = QFPetItemPanel::kHiddenPosition, kPip{44, 44};
  constexpr int kPips = 3;
  Node& root = parent.AddChild("PetBones", leftEdge);
  auto& panel = root.Add<QFPetItemPanel>();

  Node& card = kit::Card(root, kHidden, {300, 112});
  // The card is 300 wide, so centred at x = -155 its right side ends at -5, just short of the
  // edge. At x = 120 its left side lies at -30 and stays tucked behind the edge.
  panel.PetTween = kit::Hidden(card.Add<TweenPosition>(kHidden, Vec2(120, 0), 0.3f));
  panel.petSprite = kit::Image(card, "", {-66, 14}, {104, 104});
  panel.itemSprite = kit::Image(card, "", {-32, -16}, {44, 44});
  for (int i = 0; i < kPips; ++i) {
    // The centres come to 14, 60 and 106, which leaves a gap of 2 between pips 44 wide.
    const Vec2 at(14 + 46 * i, 8);
    // The faint bone is always drawn. Only the bright one above it goes into pips, so switching
    // that off uncovers the outline.
    kit::Image(card, "item_bone", at, kPip, kit::kNight.WithAlpha(0.25f));
    panel.pips.emplace_back(kit::Image(card, "item_bone", at, kPip).GetNode());
  }
  panel.petMsgObj = kit::Hidden(kit::Bubble(card, {140, 112}, {280, 84}, -90)).GetNode();
  kit::Text(*panel.petMsgObj, {0, 2}, {250, 68}, kit::kSmall, "play_no_bones");
  return panel;
}

}  // namespace palvoro
