/*
 * Adds stock motions to nodes, either as keys on a Clip from a given start or as repeating tweens
 * added to the node. The pops and slides are a fade joined with a scale or an offset. A fade takes
 * 0.7 of kMoveSeconds, so a node on its way out is gone before its movement ends. Scales and
 * positions are read when the function is called, so the node must be at rest then.
 */
#include "kit/motion.h"

namespace palvoro::kit {
namespace {

constexpr float kPoppedScale = 0.7f;

template <class Kind, class Value>
Kind& Swing(Node& node, Value from, Value to, float seconds) {
  auto& tween = node.Add<Kind>(from, to, seconds);
  tween.With(Ease::InOutSine).Repeating();
  return tween;
}

}  // namespace

Clip& FadeIn(Clip& clip, Node& node, float start) {
  // Never quite nothing, so that what is fading in already takes the touches meant for it.
  return clip.Alpha(node,
                    {{start - 0.001f, 0}, {start, 0.02f}, {start + kMoveSeconds * 0.7f, 1, Ease::OutQuad}});
}

Clip& FadeOut(Clip& clip, Node& node, float start) {
  return clip.Alpha(node, {{start, 1}, {start + kMoveSeconds * 0.7f, 0, Ease::InQuad}});
}

// A node at scale 1 grows from 0.7 back to 1; OutBack carries it slightly past on the way.
Clip& PopIn(Clip& clip, Node& node, float start) {
  return FadeIn(clip, node, start)
      .ScaleXY(node, {{start, node.scale * kPoppedScale}, {start + kMoveSeconds, node.scale, Ease::OutBack}});
}

Clip& PopOut(Clip& clip, Node& node, float start) {
  return FadeOut(clip, node, start)
      .ScaleXY(node, {{start, node.scale}, {start + kMoveSeconds, node.scale * kPoppedScale, Ease::InQuad}});
}

Clip& SlideIn(Clip& clip, Node& node, Vec2 from, float start) {
  // The offset ends at zero, which leaves the node at its own place.
  return FadeIn(clip, node, start).Offset(node, {{start, from}, {start + kMoveSeconds, {}, Ease::OutCubic}});
}

Clip& SlideOut(Clip& clip, Node& node, Vec2 to, float start) {
  return FadeOut(clip, node, start).Offset(node, {{start, {}}, {start + kMoveSeconds, to, Ease::InCubic}});
}

// With a peak of 1.2 a node at scale 2 reaches 2.4 after 0.4 of the time, then returns to 2.
Clip& Bump(Clip& clip, Node& node, float start, float peak) {
  return clip.ScaleXY(node, {{start, node.scale},
                             {start + kMoveSeconds * 0.4f, node.scale * peak, Ease::OutQuad},
                             {start + kMoveSeconds, node.scale}});
}

TweenScale& Pulse(Node& node, float peak, float seconds) {
  return Swing<TweenScale>(node, node.scale, node.scale * peak, seconds);
}

TweenPosition& Bob(Node& node, Vec2 reach, float seconds) {
  return Swing<TweenPosition>(node, node.position, node.position + reach, seconds);
}

TweenRotation& Spin(Node& node, float secondsPerTurn) {
  // A full turn clockwise ends where it began, so the loop shows no jump, and linear easing keeps
  // the speed even across it.
  auto& tween = node.Add<TweenRotation>(0.0f, -360.0f, secondsPerTurn);
  tween.With(Ease::Linear).Repeating(Tween::Style::Loop);
  return tween;
}

}  // namespace palvoro::kit
