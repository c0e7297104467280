// A window onto content that is dragged, wheeled or sprung along one axis.
//
// It sits on the object of a clipping panel, with the content below. Scrolling moves that object and shifts
// the panel's clip offset the other way, so the window stays where it is; place and animate a parent, not the
// view.
#pragma once

#include "engine/ui/button.h"

namespace palvoro {

class ScrollView : public Animated {
 public:
  enum class Movement { Horizontal, Vertical };
  static constexpr float kSpringStrength = 8;

  // Gives an object the panel, the scroll view and a collider that takes drags anywhere in the window.
  static ScrollView& AddTo(Node& node, Vec2 windowSize, Movement movement);

  Movement movement = Movement::Vertical;
  Vec2 contentPivot =
      Pivot::TopLeft;               // where content rests that is smaller than the window, and after a reset
  float padding = 0;                // room kept before and after the content
  bool restrictWithinPanel = true;  // springs back when pulled past the content's ends
  Handle<Panel> panel;
  Handle<BoxCollider> collider;
  Callback onMoved;
  Callback onDragStarted;
  Callback onDragFinished;

  // In the view's own space.
  Rect Bounds() const { return ContentBounds(GetNode(), GetNode()); }
  bool IsDragging() const { return dragging; }

  void ResetPosition();
  // These take the local position of the view's object, and end any momentum or spring.
  void MoveTo(Vec2 position);
  void SpringTo(Vec2 position, float strength = kSpringStrength, Callback onArrival = {});
  // The position at which the place `pivot` of the child's widgets lies on that place of the window, as far
  // as the content's ends allow.
  Vec2 PositionShowing(const Node& child, Vec2 pivot = Pivot::Centre) const;
  // The nearest position that leaves no gap, for when the content has shrunk.
  Vec2 PositionWithinEnds() const { return GetNode().position + Correction(); }

 private:
  friend class Pointer;
  friend class CenterOnChild;

  void BeginDrag();
  void Drag(Vec2 worldDelta);
  void EndDrag();
  void Wheel(float notches);
  void Animate(float seconds) override;
  bool Passing() const override { return dragging || !settled; }
  void Coast(float seconds);
  void Shift(Vec2 delta);
  Vec2 Axis() const { return movement == Movement::Horizontal ? Vec2(1, 0) : Vec2(0, 1); }
  Vec2 Correction(Vec2 shift = {}) const;

  struct Spring {
    Vec2 target;
    float strength;
    Callback onArrival;
  };
  std::optional<Spring> spring;
  Vec2 velocity;
  Vec2 draggedThisFrame;
  bool dragging = false;
  bool settled = true;
};

// Snaps the scroll view above it to one of this object's children after each drag; a short flick turns a
// page.
class CenterOnChild : public Component {
 public:
  float springStrength = ScrollView::kSpringStrength;
  float nextPageThreshold = 60;
  bool snapsAfterDrag = true;
  std::function<void(Node& child)> onCenter;  // a child was chosen
  Callback onFinished;                        // and has arrived

  Node* CenteredObject() const { return centred; }
  // Snaps to the child nearest to the window's centre.
  void Recenter();
  void CenterOn(Node& child) { Bring(child, Pivot::Centre); }
  void TopOn(Node& child) { Bring(child, Pivot::Top); }

 private:
  friend class ScrollView;
  void Bring(Node& child, Vec2 pivot);
  Node* Nearest() const;
  // Positive steps go to later children.
  void Step(int steps);
  void AfterDrag();

  Handle<Node> centred;
};

}  // namespace palvoro
