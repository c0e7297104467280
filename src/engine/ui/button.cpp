#include "engine/ui/button.h"

#include "engine/draw/draw_order.h"
#include "engine/runtime.h"

namespace palvoro {

namespace {

// What a scroll view has moved out of its window but for a sliver is out of sight: a collider takes touches
// only while at least half of it, or half the window if it is larger, shows along each axis.
bool InSight(const BoxCollider& collider, const Placement& place) {
  if (!place.clip) return true;
  const Rect box = place.transform(collider.Bounds());
  const Vec2 shown = box.Intersection(*place.clip).Size();
  const Vec2 needed =
      Vec2(std::min(box.Size().x, place.clip->Size().x), std::min(box.Size().y, place.clip->Size().y)) / 2;
  return shown.x >= needed.x && shown.y >= needed.y;
}

}  // namespace

BoxCollider* ColliderAt(Vec2 world) { return ColliderAt(world, DrawOrder::Colliders()); }

BoxCollider* ColliderAt(Vec2 world, std::span<const Placed<BoxCollider>> colliders) {
  for (auto entry = colliders.rbegin(); entry != colliders.rend(); ++entry) {
    const auto& [collider, place] = *entry;
    if (place.transform.Determinant() == 0 || (place.clip && !place.clip->Contains(world))) continue;
    if (collider->Bounds().Contains(place.transform.Inverse()(world)) && InSight(*collider, place))
      return collider;
  }
  return nullptr;
}

bool Button::Accepts() const {
  for (const Node* node = &GetNode(); node; node = node->Parent())
    if (const auto* gate = node->Get<InputGate>(); gate && gate->closed) return false;
  return IsActiveAndEnabled() && onClick;
}

void Button::Animate(float) {
  constexpr float kDipScale = 0.93f;
  constexpr float kDipSeconds = 0.07f;
  const bool down = isDown && Accepts();
  if (target) target->tint = !Enabled() ? disabled : down ? pressed : isHovered ? hover : normal;
  if (dip == (down ? 1 : 0)) return;
  dip = std::clamp(dip + (down ? 1 : -1) * Time::UnscaledDelta() / kDipSeconds, 0.0f, 1.0f);
  if (face) face->SetScale(Lerp(1.0f, kDipScale, dip));
}

}  // namespace palvoro
