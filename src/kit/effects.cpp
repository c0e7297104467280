/*
 * Holds the recipes for the stock effects. Spray turns a recipe into a particle system on a new
 * child named after the recipe's picture, and the four particle effects differ only in the values
 * they hand it. Rays is a plain image turned by Spin instead. Recipe fields must be named in the
 * order ParticleRecipe declares them, as C++ requires.
 */
#include "kit/effects.h"

#include "kit/motion.h"
#include "kit/surfaces.h"

namespace palvoro::kit {
namespace {

ParticleSystem& Spray(Node& parent, Vec2 at, const ParticleRecipe& recipe) {
  return parent.AddChild(recipe.picture, at).Add<ParticleSystem>(recipe);
}

}  // namespace

// The directions from 40 to 140 lie evenly about 90, and gravity pulls against them.
ParticleSystem& Confetti(Node& parent, Vec2 at) {
  return Spray(parent, at,
               {.picture = "fx_confetti",
                .burst = 70,
                .area = {240, 20},
                .life = {1.4f, 2.2f},
                .direction = {40, 140},
                .speed = {400, 1300},
                .size = {16, 28},
                .spin = {-400, 400},
                .gravity = {0, -900},
                .drag = 2.2f,
                .colors = {kGo.top, kBlue.top, kSun.top, kCoral.top, kWhite}});
}

// Speed and size both grow with the radius, so the burst keeps its look: 120 gives speeds from 300
// to 600 and sizes from 19.2 to 36.
ParticleSystem& StarBurst(Node& parent, Vec2 at, float radius) {
  return Spray(parent, at,
               {.picture = "fx_star",
                .burst = 12,
                .life = {0.4f, 0.7f},
                .speed = {radius * 2.5f, radius * 5},
                .size = {radius * 0.16f, radius * 0.3f},
                .spin = {-200, 200},
                .drag = 4.5f,
                .endScale = 0.4f,
                .colors = {kSun.top, kSun.body, kWhite}});
}

ParticleSystem& Glint(Node& parent, Vec2 at, float size) {
  // Ranges with equal ends leave nothing to chance, so each glint is alike.
  return Spray(parent, at,
               {.picture = "fx_glint",
                .burst = 1,
                .life = {0.5f, 0.5f},
                .size = {size, size},
                .angle = {0, 0},
                .spin = {120, 120},
                .twinkles = true});
}

ParticleSystem& Sparkles(Node& parent, Vec2 at, Vec2 area) {
  return Spray(parent, at,
               {.picture = "fx_sparkle",
                .burst = 2,
                .rate = 6,
                .loops = true,
                .area = area,
                .life = {0.6f, 1.1f},
                .size = {22, 46},
                .angle = {0, 0},
                .twinkles = true,
                .colors = {kWhite, kSun.top}});
}

Sprite& Rays(Node& parent, Vec2 at, float diameter, Color color) {
  auto& rays = Image(parent, "rays", at, {diameter, diameter}, color);
  Spin(rays);
  return rays;
}

}  // namespace palvoro::kit
