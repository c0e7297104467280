/*
 * Turns one touch into presses, drags, scrolling and taps. Press remembers the collider under the
 * point and its button; Move turns into a drag past a threshold, and from then on a scroll view,
 * if one is found, takes all movement. Release ends whatever is under way and decides whether it
 * was a tap.
 */
#include "engine/ui/pointer.h"

namespace palvoro {
namespace {

// In interface units: how far a touch may wander and still be a tap on something that could scroll.
constexpr float kDragThreshold = 12;

ScrollView* ScrollViewFor(const BoxCollider& collider, std::optional<ScrollView::Movement> movement) {
  // A view named by the collider wins whatever its direction; otherwise the nearest enabled
  // ancestor that fits is taken.
  if (collider.scrollView) return collider.scrollView;
  for (const Node* node = &collider.GetNode(); node; node = node->Parent()) {
    auto* view = node->Get<ScrollView>();
    if (view && view->Enabled() && (!movement || view->movement == movement)) return view;
  }
  return nullptr;
}

}  // namespace

void Pointer::Press(Vec2 point) {
  // A press during a touch first ends that touch where it was last seen.
  if (touch.held) Release(touch.position);
  touch = {point, true, true, false};
  pressPoint = point;
  dragging = false;
  over = pressed = ColliderAt(point);
  if (!pressed) return;
  button = pressed->GetNode().Get<Button>();
  SetButtonDown(true);
  if (const auto onPress = pressed->onPress) onPress(true);
}

void Pointer::Move(Vec2 point) {
  const Vec2 delta = point - std::exchange(touch.position, point);
  if (!touch.held) return Hover(ColliderAt(point));
  if (scrolling) return scrolling->Drag(delta);
  if (!pressed) return;

  // Measured from the press, not the last move, so that slow drags also reach the threshold.
  const Vec2 travelled = (point - pressPoint) * (Screen::Size().y / 2);
  if (!dragging && travelled.Length() > kDragThreshold) BeginDrag(travelled);
  // The first drag covers the whole way since the press, so the content catches up with the
  // finger.
  if (scrolling) return scrolling->Drag(point - pressPoint);
  BoxCollider* under = ColliderAt(point);
  SetButtonDown(under == pressed);
  if (std::exchange(over, under) != under && under && dragging) Call(under->onDragOver);
}

void Pointer::BeginDrag(Vec2 travelled) {
  dragging = true;
  const bool sideways = std::abs(travelled.x) > std::abs(travelled.y);
  scrolling =
      ScrollViewFor(*pressed, sideways ? ScrollView::Movement::Horizontal : ScrollView::Movement::Vertical);
  if (!scrolling) scrolling = ScrollViewFor(*pressed, std::nullopt);
  if (scrolling) {
    // The button is raised before it is forgotten; without it, Release makes no tap.
    SetButtonDown(false);
    button = nullptr;
    scrolling->BeginDrag();
  }
  Call(pressed->onDragStart);
}

void Pointer::Release(Vec2 point) {
  if (!touch.held) return;
  // This must come while the touch is still held, or the last stretch would count as hovering.
  if (point != touch.position) Move(point);
  touch.held = false;
  touch.released = true;
  SetButtonDown(false);
  const Handle<BoxCollider> collider = std::exchange(pressed, nullptr);
  const Handle<Button> tapped = std::exchange(button, nullptr);
  if (ScrollView* view = std::exchange(scrolling, nullptr)) view->EndDrag();
  if (!collider) return;
  if (dragging) Call(collider->onDragEnd);
  if (const auto onPress = collider->onPress) onPress(false);
  // A drag that no scroll view took still taps if it ends on the collider it began on.
  if (tapped && tapped->Accepts() && ColliderAt(point) == collider) tapped->onClick();
}

void Pointer::Wheel(Vec2 point, float notches) {
  const BoxCollider* collider = ColliderAt(point);
  if (ScrollView* view = collider ? ScrollViewFor(*collider, std::nullopt) : nullptr) view->Wheel(notches);
}

void Pointer::SetButtonDown(bool down) {
  if (button) button->isDown = down;
}

void Pointer::Hover(BoxCollider* collider) {
  if (hovered) hovered->isHovered = false;
  hovered = collider ? collider->GetNode().Get<Button>() : nullptr;
  if (hovered) hovered->isHovered = true;
}

}  // namespace palvoro
