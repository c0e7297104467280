// Walks the scene and lists what is shown, from back to front.
#pragma once

#include "engine/draw/drawable.h"

namespace palvoro {

class BoxCollider;

// Where and how something ends up, in world units.
struct Placement {
  Transform transform;
  float alpha = 1;
  std::optional<Rect> clip;
  const Node* owner = nullptr;  // the object whose component it is
};

template <class T>
struct Placed {
  T* item;
  Placement place;
};

class DrawOrder {
 public:
  static std::vector<Placed<Drawable>> Drawables();
  static std::vector<Placed<BoxCollider>> Colliders();

 private:
  template <class T>
  class Walk;
};

}  // namespace palvoro
