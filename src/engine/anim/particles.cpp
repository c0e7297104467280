/*
 * Simulates and draws particles made from a recipe. Play clears the old ones and emits the burst;
 * Animate then moves, removes and emits particles until emission is over and none is left, and
 * calls onStopped. A missing picture stops only the drawing, not this course.
 */
#include "engine/anim/particles.h"

#include "engine/draw/painter.h"
#include "engine/scene/singleton.h"
#include "platform/log.h"

namespace palvoro {
namespace {

struct Seeds {
  Random random{1};
};

}  // namespace

// Each system takes its seed from one shared generator, so systems differ from one another without
// drawing on the game's own.
ParticleSystem::ParticleSystem(ParticleRecipe recipe)
    : recipe(std::move(recipe)), random(PerRun<Seeds>().random.Next()) {}

void ParticleSystem::Play() {
  picture = FindPicture(recipe.picture);
  if (!picture && !recipe.picture.empty()) ReportMissing("picture", recipe.picture);
  particles.clear();
  time = owed = 0;
  emitting = alive = true;
  for (int i = 0; i < recipe.burst; ++i) Emit();
}

void ParticleSystem::Emit() {
  const auto draw = [&](ParticleRecipe::Spread spread) { return random.Range(spread.low, spread.high); };
  const Vec2 place{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
  const float heading = draw(recipe.direction) * kRadiansPerDegree;
  // The upper end of the range is excluded, so the recipe needs at least one colour.
  particles.push_back({place * recipe.area, Vec2(std::cos(heading), std::sin(heading)) * draw(recipe.speed),
                       draw(recipe.angle), draw(recipe.spin), draw(recipe.size), draw(recipe.life), 0,
                       recipe.colors[random.Range(0, static_cast<int>(recipe.colors.size()))]});
}

void ParticleSystem::Animate(float seconds) {
  if (!alive) return;
  for (auto& particle : particles) {
    particle.age += seconds;
    // The exponential makes drag independent of the frame rate: two half steps slow a particle as
    // much as a whole one.
    particle.velocity = (particle.velocity + recipe.gravity * seconds) * std::exp(-recipe.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

  // Tested before the time moves on, so even a duration shorter than one frame emits once.
  emitting = emitting && (recipe.loops || time < recipe.duration);
  time += seconds;
  if (emitting)
    for (owed += recipe.rate * seconds; owed >= 1; --owed) Emit();
  alive = emitting || !particles.empty();
  // Comes last, with the state settled, so that a handler may call Play again.
  if (!alive) Call(onStopped);
}

void ParticleSystem::Draw(Painter& painter) {
  constexpr float kFadingShare = 0.3f;
  if (!picture) return;
  for (const auto& particle : particles) {
    const float t = particle.age / particle.life;
    const float swell = recipe.twinkles ? std::sin(t * std::numbers::pi_v<float>) : 1;
    // The size is the drawn width: 20 with a picture 40 wide gives a scale of 0.5 on both axes.
    const float scale = particle.size / picture->size.x * Lerp(1.0f, recipe.endScale, t) * swell;
    // Full until 70% of the life has passed, half at 85%.
    const float opacity = particle.color.a * std::min(1.0f, (1 - t) / kFadingShare);
    painter.Stamp(*picture, Transform::From(particle.position, particle.angle, {scale, scale}),
                  particle.color.WithAlpha(opacity), recipe.additive);
  }
}

}  // namespace palvoro
