// The round buttons under the board. The tutorial overlay builds its copies of them from the same pieces.
#pragma once

#include "engine/scene/node.h"
#include "player/player_enums.h"

namespace palvoro {

class Label;
class Sprite;

// A hint, with how many the player owns or else what one costs.
struct HintButton {
  E_ItemType item = E_ItemType::None;
  Handle<Node> node;
  Handle<Sprite> icon;
  Handle<Node> countObj;
  Handle<Label> countLb;
  Handle<Node> goldObj;
  Handle<Label> goldLb;

  void Refresh() const;
};

// The star whose ring fills with bonus words.
struct BonusButton {
  static constexpr int kWordsPerReward = 10;

  Handle<Node> node;
  Handle<Sprite> icon;
  Handle<Sprite> gauge;
  Handle<Label> countLb;

  // Shows the words collected towards the next reward.
  void Refresh() const;
};

// `item` is Magnifying, Light or Shuffle.
HintButton BuildHintButton(Node& parent, Vec2 at, E_ItemType item, Action action);
BonusButton BuildBonusButton(Node& parent, Vec2 at, Action action);

}  // namespace palvoro
