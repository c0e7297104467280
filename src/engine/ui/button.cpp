#include "engine/ui/button.h"

#include "engine/draw/draw_order.h"
#include "engine/runtime.h"

namespace palvoro {

BoxCollider* ColliderAt(Vec2 world) {
  const auto colliders = DrawOrder::Colliders();
  for (auto entry = colliders.rbegin(); entry != colliders.rend(); ++entry) {
    const auto& [collider, place] = *entry;
    if (place.transform.Determinant() == 0 || (place.clip && !place.clip->Contains(world))) continue;
    if (collider->Bounds().Contains(place.transform.Inverse()(world))) return collider;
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
