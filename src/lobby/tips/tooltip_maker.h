// Has the traveller in the lobby say a tip whenever an emotion is shown, and points at the button that the
// tip is about. The bubble's clip decides how long a tip stays.
#pragma once

#include "core/events/game_event_handler.h"

namespace palvoro {

class Animator;
class Label;
class QFAnimationEvent;

class LobbyTooltipMaker : public GameEventHandler {
 public:
  static constexpr char kNewTipTrigger[] = "NewTooltip";

  Handle<Node> tooltipObj;
  Handle<Label> label;
  Handle<Animator> anim;
  Handle<QFAnimationEvent> animEvent;
  Handle<Node> devozTf;
  Handle<Node> zuzuvuTf;
  std::vector<Handle<Node>> guidePointArrows;  // the first is the guide table's effect point 1

  void SetIsCamera(bool isCam) { isCamera = isCam; }

  void OnCreate() override;
  // Hiding the bubble ends its clip short of the event that closes the tip.
  void OnDisable() override { CloseTip(); }
  void HandleGameEvent(GameEvent& ge) override;

 private:
  void OpenArrow();
  void CloseTip();
  void ShowArrow(int effectPoint);

  int prevTooltip = -1;
  bool canShow = true;
  bool isCamera = false;
};

// A row of the guide table other than `previous`, drawn by weight.
std::optional<int> PickTip(int previous);
// The name of the outfit that belongs to the place where this stage is played.
std::string StageNation(int stage);

// The buttons that a tip may point at.
struct TipTargets {
  Handle<Node> daily, outfits, quests, themes, album, camera, ranking;
};
// `head` is where the bubble's tail points.
LobbyTooltipMaker& BuildTips(Node& root, Vec2 head, const TipTargets& targets);

}  // namespace palvoro
