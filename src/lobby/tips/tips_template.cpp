#include "core/effects/animation_event.h"
#include "kit/kit.h"
#include "lobby/tips/tooltip_maker.h"

namespace palvoro {
namespace {

constexpr float kTipSeconds = 5;
constexpr Vec2 kBubbleSize{380, 112};

// Where a finger points from, and how it bobs towards the button. Round buttons have their name underneath,
// so the finger keeps to their side.
struct Pointing {
  Vec2 at;
  float rotation;
  Vec2 bob;
  bool mirrored = false;
};
constexpr Pointing kFromBelow{{40, -56}, 12, {8, -14}};
constexpr Pointing kFromTheRight{{84, 4}, 90, {-14, 0}};
constexpr Pointing kFromTheLeft{{-84, 4}, -90, {14, 0}, true};
constexpr Pointing kFromAbove{{0, 92}, 180, {0, -14}};

// It hangs on the button, so one that is still locked gets none.
Node& PointAt(Node& button, const Pointing& pointing) {
  Node& arrow = kit::Layer(button, "TipArrow");
  Node& finger = kit::Image(arrow, "finger", pointing.at, {88, 88});
  finger.rotation = pointing.rotation;
  if (pointing.mirrored) finger.scale.x = -1;
  kit::Bob(finger, pointing.bob, 0.35f);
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

  const std::pair<Node*, Pointing> arrows[] = {
      {targets.daily, kFromBelow},    {targets.outfits, kFromAbove},  {targets.quests, kFromBelow},
      {targets.themes, kFromTheLeft}, {targets.album, kFromTheRight}, {targets.camera, kFromTheRight},
      {targets.ranking, kFromAbove}};
  for (const auto& [button, pointing] : arrows) tips.guidePointArrows.push_back(PointAt(*button, pointing));
  return tips;
}

}  // namespace palvoro
