// The pieces of the top bar, which other screens use to put things of their own in line with it.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "kit/buttons.h"

namespace palvoro {

// The player's gold, on a pill that grows to the left with the number.
struct GoldButton {
  Handle<Node> node;
  Handle<Button> button;
  Handle<Label> goldTextLb;
  Handle<Sprite> goldBG;
  Handle<Sprite> goldBgSprite;  // a paler pill within, which lights up when gold comes in
  Handle<Node> goldIcon;
  Handle<Node> cartIcon;
  Handle<Node> limitedIcon;

  void Show(int gold) const;
};

// These take a parent that sits at the screen's centre. Places count from the left, and from 0.
GoldButton BuildGoldButton(Node& parent, Action action);
Node& BarPlace(Node& parent, int place);
kit::ButtonParts BuildBarButton(Node& parent, int place, const std::string& icon, Action action);

// The height at which the characters stand in the scenery, from the screen's centre. On a low screen the
// scenery is lifted, to leave room for buttons below them.
float SceneryGround();
float SceneryLift();

}  // namespace palvoro
