// Stock motion: moves to put into a clip, and endless ones for things at rest.
#pragma once

#include "engine/anim/clip.h"
#include "engine/anim/tween.h"

namespace palvoro::kit {

// How long each of the moves below takes.
inline constexpr float kMoveSeconds = 0.22f;

// Each adds a move that begins at `start` and hands the clip back. They count from the object's present place
// and scale.
Clip& PopIn(Clip& clip, Node& node, float start = 0);
Clip& PopOut(Clip& clip, Node& node, float start = 0);
Clip& FadeIn(Clip& clip, Node& node, float start = 0);
Clip& FadeOut(Clip& clip, Node& node, float start = 0);
Clip& SlideIn(Clip& clip, Node& node, Vec2 from, float start = 0);
Clip& SlideOut(Clip& clip, Node& node, Vec2 to, float start = 0);
// Swells and settles again.
Clip& Bump(Clip& clip, Node& node, float start = 0, float peak = 1.2f);

TweenScale& Pulse(Node& node, float peak = 1.05f, float seconds = 0.6f);
TweenPosition& Bob(Node& node, Vec2 reach = {0, 10}, float seconds = 0.9f);
TweenRotation& Spin(Node& node, float secondsPerTurn = 12);

}  // namespace palvoro::kit
