// What takes touches. A touch goes to the topmost collider under it and to nothing else.
#pragma once

#include <span>

#include "engine/draw/draw_order.h"
#include "engine/ui/widget.h"

namespace palvoro {

class ScrollView;

// A box that takes touches, unless it is disabled, clipped away (all but a sliver counts) or faded out. With
// nothing attached it blocks them. Its depth is added to that of the widget on the same object.
class BoxCollider : public Component, public Ordered {
 public:
  explicit BoxCollider(Vec2 size = {}, Vec2 offset = {}) : size(size), offset(offset) {}

  Vec2 size;
  Vec2 offset;
  // A drag that starts here moves this scroll view; without one, the nearest above that runs in its
  // direction.
  Handle<ScrollView> scrollView;

  std::function<void(bool down)> onPress;
  Callback onDragStart;
  Callback onDragOver;  // a drag, from wherever, has come onto this collider
  Callback onDragEnd;

  Rect Bounds() const { return Rect::Around(offset, size); }

 private:
  BoxCollider* AsCollider() override { return this; }
};

// The topmost collider at a point in world units, or none.
BoxCollider* ColliderAt(Vec2 world);
// The same among colliders already gathered in this frame, for a caller that asks about many points.
BoxCollider* ColliderAt(Vec2 world, std::span<const Placed<BoxCollider>> colliders);

// Runs an action when the collider on its object is tapped. A disabled button ignores taps but still blocks
// them.
class Button : public Animated {
 public:
  explicit Button(Action onClick = {}) : onClick(std::move(onClick)) {}

  Action onClick;
  Handle<Widget> target;  // takes the colour of the present state as its tint
  Handle<Node> face;      // dips while pressed; the button owns this object's scale
  Color normal;
  Color hover;
  Color pressed = Color::Rgb(0xEBEBEB);
  Color disabled = Color::Rgb(0xB4B4B4);

  // Whether a tap would run the action, were nothing in the way.
  bool Accepts() const;

 private:
  friend class Pointer;
  void Animate(float seconds) override;
  bool WantsAnimation() const override { return GetNode().ActiveInHierarchy(); }

  bool isDown = false;
  bool isHovered = false;
  float dip = 0;
};

// While `closed`, every button at and below this object ignores taps, yet looks as before.
class InputGate : public Component {
 public:
  bool closed = false;
};

}  // namespace palvoro
