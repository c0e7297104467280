/*
 * Scrolls by moving the view's node and shifting the panel's clip window back by the same amount,
 * so the window stays in place while the content passes through it. In each frame Animate does one
 * thing: it tracks the speed of a drag, follows a spring towards its target, or coasts until the
 * content settles. CenterOnChild steers the view through springs, choosing the child by its
 * distance from the window's middle.
 */
#include "engine/ui/scroll_view.h"

#include "engine/runtime.h"

namespace palvoro {
namespace {

constexpr float kFriction = 3.5f;        // of the momentum, per second
constexpr float kEdgeFriction = 25;      // the same beyond the content's end
constexpr float kEdgeStrength = 13;      // of the pull back from there
constexpr float kEdgeResistance = 0.4f;  // the share of a drag that counts there
constexpr float kRestingSpeed = 8;
constexpr float kCloseEnough = 0.4f;
constexpr float kWheelStep = 110;

// The share of the way that an exponential approach covers in this time.
float Approach(float strength, float seconds) { return 1 - std::exp(-strength * seconds); }

// How far content from `low` to `high` must move to leave no gap in the window, or to rest at `pivot` in it.
float Gap(float low, float high, float windowLow, float windowHigh, float pivot) {
  // Content of 0 to 40 in a window of 0 to 100 with pivot 0.5 moves by 30. Longer content can
  // leave a gap at one end only: 20 to 220 moves by -20, and one of the two terms below is always
  // zero.
  if (high - low <= windowHigh - windowLow)
    return Lerp(windowLow, windowHigh, pivot) - Lerp(low, high, pivot);
  return std::min(0.0f, windowLow - low) + std::max(0.0f, windowHigh - high);
}

}  // namespace

ScrollView& ScrollView::AddTo(Node& node, Vec2 windowSize, Movement movement) {
  auto& view = node.Add<ScrollView>();
  view.movement = movement;
  view.panel = node.GetOrAdd<Panel>();
  view.panel->clipSize = windowSize;
  // Covers the whole window, so that a drag can also begin between the items.
  view.collider = node.Add<BoxCollider>(windowSize);
  return view;
}

// The move that would put the content within its ends, were it first moved by `shift`.
Vec2 ScrollView::Correction(Vec2 shift) const {
  const Rect bounds = Bounds(), window = panel->ClipRect();
  const Vec2 low = bounds.min + shift - Axis() * padding, high = bounds.max + shift + Axis() * padding;
  return Axis() * Vec2(Gap(low.x, high.x, window.min.x, window.max.x, contentPivot.x),
                       Gap(low.y, high.y, window.min.y, window.max.y, contentPivot.y));
}

void ScrollView::Shift(Vec2 delta) {
  if (delta == Vec2{}) return;
  GetNode().position += delta;
  panel->clipOffset -= delta;
  if (collider) collider->offset = panel->clipOffset;
  Call(onMoved);
}

void ScrollView::MoveTo(Vec2 position) {
  // A spring that is dropped here never calls its onArrival.
  spring.reset();
  velocity = {};
  Shift(position - GetNode().position);
}

void ScrollView::SpringTo(Vec2 position, float strength, Callback onArrival) {
  spring = {position, strength, std::move(onArrival)};
  velocity = {};
}

void ScrollView::ResetPosition() { MoveTo(PositionShowing(GetNode(), contentPivot)); }

Vec2 ScrollView::PositionShowing(const Node& child, Vec2 pivot) const {
  const Rect box = ContentBounds(child, GetNode()), window = panel->ClipRect();
  // Keeps the child off the window's edge: with padding 10 this is 10 at pivot 0, nothing at the
  // centre and -10 at pivot 1.
  const Vec2 inset = (Pivot::Centre - pivot) * (2 * padding);
  const Vec2 shift = Axis() * (window.min + window.Size() * pivot + inset - box.min - box.Size() * pivot);
  // The correction is worked out for the shifted content, so a child near an end is shown only as
  // far as the ends allow.
  return GetNode().position + shift + (restrictWithinPanel ? Correction(shift) : Vec2{});
}

void ScrollView::BeginDrag() {
  dragging = true;
  spring.reset();
  velocity = draggedThisFrame = {};
  Call(onDragStarted);
}

void ScrollView::Drag(Vec2 worldDelta) {
  if (!Enabled()) return;
  Vec2 delta = Axis() * GetNode().WorldTransform().Inverse().Direction(worldDelta);
  // Beyond the ends a drag of 10 moves the content by 4.
  if (restrictWithinPanel && Correction(delta).Length() > kCloseEnough) delta = delta * kEdgeResistance;
  // Added after the resistance, so that the speed kept for coasting is that of the content, not of
  // the finger.
  draggedThisFrame += delta;
  Shift(delta);
}

void ScrollView::EndDrag() {
  dragging = false;
  // Lets the content coast on with the speed of the drag, unless the snap below starts a spring,
  // which clears that speed.
  settled = false;
  if (auto* snap = GetNode().GetInChildren<CenterOnChild>(); snap && snap->Enabled() && snap->snapsAfterDrag)
    snap->AfterDrag();
  Call(onDragFinished);
}

void ScrollView::Wheel(float notches) {
  if (auto* snap = GetNode().GetInChildren<CenterOnChild>(); snap && snap->Enabled() && snap->snapsAfterDrag)
    return snap->Step(notches > 0 ? -1 : 1);
  // What an earlier notch has yet to cover is added, so quick notches add up: with 60 left, the
  // next one aims 170 away.
  const Vec2 pending = spring ? spring->target - GetNode().position : Vec2{};
  const Vec2 shift = pending + Axis() * Vec2(1, -1) * (notches * kWheelStep);
  SpringTo(GetNode().position + shift + (restrictWithinPanel ? Correction(shift) : Vec2{}), kEdgeStrength,
           [this] { settled = false; });
}

void ScrollView::Animate(float) {
  const float seconds = Time::UnscaledDelta();
  // The window may have been moved or resized from outside.
  if (collider) std::tie(collider->offset, collider->size) = std::pair(panel->clipOffset, panel->clipSize);
  // The drag's distance is divided by this time below.
  if (seconds <= 0) return;
  if (dragging) {
    // At 60 frames a second the speed goes about a third of the way to the newest one each frame.
    // The distance is emptied as it is read, so a finger that rests before lifting lets the speed
    // die away.
    velocity =
        Lerp(velocity, std::exchange(draggedThisFrame, {}) / seconds, Approach(kEdgeFriction, seconds));
  } else if (spring) {
    const Vec2 left = spring->target - GetNode().position;
    const bool arrives = left.Length() < kCloseEnough;
    // The spring is taken out before the callbacks run, so that one they start is not wiped out.
    const Callback onArrival = arrives ? std::exchange(spring, {})->onArrival : nullptr;
    Shift(arrives ? left : left * Approach(spring->strength, seconds));
    Call(onArrival);
  } else if (!settled) {
    Coast(seconds);
  }
}

void ScrollView::Coast(float seconds) {
  const Vec2 correction = restrictWithinPanel ? Correction() : Vec2{};
  // Outside its ends the content is braked harder and pulled back. It settles only inside them and
  // once slow enough, and the last small correction is then made in one go.
  const bool outside = correction.Length() > kCloseEnough;
  velocity = velocity * (1 - Approach(outside ? kEdgeFriction : kFriction, seconds));
  settled = !outside && velocity.Length() < kRestingSpeed;
  Shift(settled ? correction : velocity * seconds + correction * Approach(kEdgeStrength, seconds));
}

Node* CenterOnChild::Nearest() const {
  const auto* view = GetNode().GetInParents<ScrollView>();
  if (!view) return nullptr;
  Node* nearest = nullptr;
  float least = 0;
  for (Node* child : GetNode().Children()) {
    const Vec2 away = ContentBounds(*child, *view).Centre() - view->panel->clipOffset;
    // The first active child is taken as it comes; later ones must be strictly nearer, so the
    // earlier wins a tie.
    if (!child->ActiveSelf() || (nearest && (view->Axis() * away).Length() >= least)) continue;
    nearest = child;
    least = (view->Axis() * away).Length();
  }
  return nearest;
}

void CenterOnChild::Recenter() {
  if (Node* nearest = Nearest()) CenterOn(*nearest);
}

void CenterOnChild::Bring(Node& child, Vec2 pivot) {
  auto* view = GetNode().GetInParents<ScrollView>();
  if (!view) return;
  centred = child;
  view->SpringTo(view->PositionShowing(child, pivot), springStrength,
                 Action(this, "Arrive", [this] { Call(onFinished); }));
  // Called as the movement begins, while onFinished waits for the spring to arrive.
  if (const auto chosen = onCenter) chosen(child);
}

void CenterOnChild::Step(int steps) {
  auto pages = GetNode().Children();
  std::erase_if(pages, [](const Node* page) { return !page->ActiveSelf(); });
  const auto current = std::ranges::find(pages, centred ? centred.Get() : Nearest());
  // The centred child may have been switched off, and then there is no page to count from.
  if (current == pages.end()) return Recenter();
  // At either end the step is held, which brings the same page back to the centre.
  CenterOn(*pages[std::clamp<int>(current - pages.begin() + steps, 0, pages.size() - 1)]);
}

void CenterOnChild::AfterDrag() {
  Node* nearest = Nearest();
  if (!nearest) return;
  if (centred && centred != nearest) return CenterOn(*nearest);
  // Nearest found a child, so there is a view.
  const auto& view = *GetNode().GetInParents<ScrollView>();
  const Vec2 pulled = view.Axis() * (view.PositionShowing(*nearest) - view.GetNode().position);
  // Positive means onwards, to the right or down: content dragged 50 to the left has pulled.x at
  // 50, content dragged 50 up has pulled.y at -50, and both give 50.
  const float onwards = pulled.x - pulled.y;
  // Step counts from here, also when nothing was centred before.
  centred = nearest;
  Step(std::abs(onwards) < nextPageThreshold ? 0 : onwards > 0 ? 1 : -1);
}

}  // namespace palvoro
