// Stock effects. Each plays whenever its object becomes active, so add it hidden to fire it later.
#pragma once

#include "engine/anim/particles.h"
#include "engine/ui/sprite.h"
#include "kit/palette.h"

namespace palvoro::kit {

// Once: paper thrown up and fluttering down.
ParticleSystem& Confetti(Node& parent, Vec2 at);
// Once: stars flying out to about `radius`.
ParticleSystem& StarBurst(Node& parent, Vec2 at, float radius = 120);
// Once: a flash of light.
ParticleSystem& Glint(Node& parent, Vec2 at, float size = 140);
// For ever: twinkles within a box.
ParticleSystem& Sparkles(Node& parent, Vec2 at, Vec2 area);
// For ever: slowly turning rays, to go behind a reward.
Sprite& Rays(Node& parent, Vec2 at, float diameter, Color color = kSun.top.WithAlpha(0.7f));

}  // namespace palvoro::kit
