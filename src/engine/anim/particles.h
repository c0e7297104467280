// A spray of small pictures, in its object's space. It starts afresh whenever the object becomes active.
#pragma once

#include "engine/base/random.h"
#include "engine/draw/drawable.h"
#include "engine/draw/picture.h"

namespace palvoro {

struct ParticleRecipe {
  // Each particle draws its own value between the two.
  struct Spread {
    float low = 0, high = 0;
  };

  std::string picture;
  int burst = 0;       // particles at the start
  float rate = 0;      // and so many a second
  float duration = 0;  // for so long
  bool loops = false;  // or for ever
  Vec2 area;           // the box in which they are born
  Spread life{0.6f, 1};
  Spread direction{0, 360};  // degrees anticlockwise from the right
  Spread speed;
  Spread size{24, 24};  // the picture's width
  Spread angle{0, 360};
  Spread spin;  // degrees a second
  Vec2 gravity;
  float drag = 0;  // the share of its speed that a particle loses in a second, roughly
  float endScale = 1;
  bool twinkles = false;  // swells from nothing and shrinks again
  bool additive = false;
  std::vector<Color> colors{kWhite};
};

class ParticleSystem : public Animated, public Drawable {
 public:
  explicit ParticleSystem(ParticleRecipe recipe = {});

  ParticleRecipe recipe;
  Callback onStopped;  // the last particle has gone

  void Play();
  // Ends the spray; the particles in the air live on.
  void Stop() { emitting = false; }
  bool IsAlive() const { return alive; }

  void OnEnable() override { Play(); }
  void Draw(Painter& painter) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float angle, spin, size, life, age;
    Color color;
  };

  void Animate(float seconds) override;
  bool Passing() const override { return alive && !recipe.loops; }
  Drawable* AsDrawable() override { return this; }
  void Emit();

  PictureRef picture;
  std::vector<Particle> particles;
  // Its own generator, so that decoration never changes the game's draws.
  Random random;
  float time = 0;
  float owed = 0;
  bool emitting = false;
  bool alive = false;
};

}  // namespace palvoro
