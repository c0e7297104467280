// A jointed figure: pictures on bones, dressed by a named skin and moved by a queue of animations.
// Its origin is between its feet.
#pragma once

#include <deque>

#include "engine/draw/drawable.h"

namespace palvoro {

struct SkeletonData;

class Skeleton : public Animated, public Drawable {
 public:
  // Loads "skeletons/<name>.json" from the assets, once in a run. A missing or damaged file is reported and
  // leaves the figure empty.
  explicit Skeleton(const std::string& name, const std::string& skin = {});
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  // An unknown skin is reported and changes nothing.
  void SetSkin(const std::string& name);
  const std::string& Skin() const { return skin; }

  // Blends into the animation now and empties the queue. An unknown one is reported and changes nothing.
  void SetAnimation(const std::string& name, bool loop);
  // Plays after those already queued; a looping one gives way at the end of a round.
  void AddAnimation(const std::string& name, bool loop);
  const std::string& CurrentAnimation() const { return current.name; }

  Color color;
  float timeScale = 1;
  std::function<void(const std::string& event)> onEvent;
  std::function<void(const std::string& animation)> onComplete;

  void Draw(Painter& painter) override;

  struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
  };

 private:
  struct Entry {
    std::string name;
    bool loop = false;
  };

  void Animate(float seconds) override;
  bool Passing() const override {
    return blendLeft > 0 || (!current.name.empty() && !finished && !current.loop);
  }
  Drawable* AsDrawable() override { return this; }
  bool Knows(const std::string& animation) const;
  void Begin(Entry entry);
  std::vector<Pose> CurrentPose() const;

  std::shared_ptr<const SkeletonData> data;
  std::string skin;
  Entry current;
  std::deque<Entry> queue;
  float time = 0;
  size_t nextEvent = 0;
  bool finished = false;
  int run = 0;
  std::vector<Pose> blendFrom;
  float blendLeft = 0;
};

}  // namespace palvoro
