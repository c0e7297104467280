// Follows the one touch and tells colliders, buttons and scroll views what it does to them.
#pragma once

#include "engine/runtime.h"
#include "engine/ui/scroll_view.h"

namespace palvoro {

// Points are in world units.
class Pointer {
 public:
  const TouchState& State() const { return touch; }

  void BeginFrame() { touch.pressed = touch.released = false; }
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release(Vec2 point);
  void Wheel(Vec2 point, float notches);

 private:
  void BeginDrag(Vec2 travelled);
  void SetButtonDown(bool down);
  void Hover(BoxCollider* collider);

  TouchState touch;
  Vec2 pressPoint;
  bool dragging = false;
  Handle<BoxCollider> pressed;
  Handle<BoxCollider> over;
  Handle<Button> button;
  Handle<Button> hovered;
  Handle<ScrollView> scrolling;
};

}  // namespace palvoro
