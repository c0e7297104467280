#include "core/effects/animation_event.h"
#include "kit/kit.h"
#include "lobby/tips/tooltip_maker.h"

namespace palvoro {
namespace {

constexpr float kTipSeconds = 5;
constexpr Vec2 kBubbleSize{380, 112};

// A finger at a button's lower right. It hangs on the button, so one that is still locked gets none.
Node& PointAt(Node& button) {
  Node& arrow = kit::Layer(button, "TipArrow");
  Node& finger = kit::Image(arrow, "finger", {40, -56}, {88, 88});
  finger.rotation = 12;
  kit::Bob(finger, {8, -14}, 0.35f);
  return arrow;
}

}  // namespace

LobbyTooltipMaker& BuildTips(Node& root, Vec2 head, const TipTargets& targets) {
  auto& tips = root.Add<LobbyTooltipMaker>();
  // The travellers take turns on the same spot.
  tips.devozTf = tips.zuzuvuTf = root.AddChild("Head", head);
  tips.tooltipObj = tips.devozTf->AddChild("Tip");
  Node& speech = tips.tooltipObj->AddChild("Speech");
  Node& bubble = kit::Bubble(speech, {-head.x, kBubbleSize.y / 2 + 28}, kBubbleSize, head.x + 20);
  tips.label = kit::Text(bubble, {0, 3}, kBubbleSize - Vec2(40, 24), kit::kBody.Sized(28));

  Clip none("none", 0), show("show", kTipSeconds);
  none.Active(speech, {{0, false}});
  show.Active(speech, {{0, true}, {kTipSeconds, false}})
      .Scale(speech, {{0, 0.2f},
                      {kit::kMoveSeconds, 1, Ease::OutBack},
                      {kTipSeconds - 0.15f, 1},
                      {kTipSeconds, 0.2f, Ease::InQuad}})
      .Event(0.5f, "OnCallback")
      .Event(kTipSeconds, "OnCallbackTwo");
  tips.anim = root.Add<Animator>().AddDefault(none).Add(show).OnTrigger("", tips.kNewTipTrigger, show.name);
  tips.animEvent = root.Add<QFAnimationEvent>();

  for (Node* button : {targets.daily, targets.outfits, targets.quests, targets.themes, targets.album,
                       targets.camera, targets.ranking})
    tips.guidePointArrows.push_back(PointAt(*button));
  return tips;
}

}  // namespace palvoro
