#include "engine/ui/inspect.h"

#include "engine/draw/draw_order.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace palvoro {
namespace {

Rect ToPixels(const Rect& world) {
  return {Screen::WorldToPixel({world.min.x, world.max.y}), Screen::WorldToPixel({world.max.x, world.min.y})};
}

// The part of a box, in pixels, that is on screen and not clipped away.
Rect ShownPart(const Rect& local, const Placement& place) {
  const Rect shown = ToPixels(place.transform(local)).Intersection({{}, Screen::PixelSize()});
  return place.clip ? shown.Intersection(ToPixels(*place.clip)) : shown;
}

std::optional<Vec2> PointReaching(const BoxCollider& collider, const Rect& shown,
                                  std::span<const Placed<BoxCollider>> colliders) {
  constexpr Vec2 kTries[] = {{0.5, 0.5},  {0.2, 0.5},   {0.8, 0.5},  {0.5, 0.15},
                             {0.5, 0.85}, {0.05, 0.05}, {0.95, 0.95}};
  for (Vec2 share : kTries) {
    const Vec2 exact = shown.min + shown.Size() * share, point(std::round(exact.x), std::round(exact.y));
    if (ColliderAt(Screen::PixelToWorld(point), colliders) == &collider) return point;
  }
  return std::nullopt;
}

// Text may touch the screen's sides, where rounding puts it, but not pass them.
constexpr float kScreenSlack = 1;

// How far the text passes its own box and, unless it is clipped, the screen's sides. `box` is where the
// text lies, in pixels.
float OverflowBy(const Label& label, const Placement& place, const Rect& box) {
  const float units = label.PrintedBounds().Size().x;
  const Vec2 excess = label.Excess() * (units > 0 ? box.Size().x / units : 0);
  float by = label.Overflows() ? std::max(excess.x, excess.y) : 0;
  if (place.clip) return by;
  const float pastSides = std::max(-box.min.x, box.max.x - Screen::PixelSize().x);
  return pastSides > kScreenSlack ? std::max(by, pastSides) : by;
}

}  // namespace

std::vector<LabelInfo> VisibleLabels() {
  std::vector<LabelInfo> labels;
  for (const auto& [drawable, place] : DrawOrder::Drawables()) {
    const auto* label = dynamic_cast<Label*>(drawable);
    if (!label || label->Text().empty() || label->color.a <= 0) continue;
    if (ShownPart(label->PrintedBounds(), place).Empty()) continue;
    const Rect box = ToPixels(place.transform(label->PrintedBounds()));
    const float by = OverflowBy(*label, place, box);
    labels.push_back({label->PlainText(), box, label->Overflows() || by > 0, by, label->MissingGlyphs(),
                      label->GetNode()});
  }
  return labels;
}

std::vector<ButtonInfo> ReachableButtons() {
  std::vector<ButtonInfo> buttons;
  const auto colliders = DrawOrder::Colliders();
  for (const auto& [collider, place] : colliders) {
    const auto* button = collider->GetNode().Get<Button>();
    const Rect shown = ShownPart(collider->Bounds(), place);
    if (!button || !button->Accepts() || shown.Empty()) continue;
    if (const auto point = PointReaching(*collider, shown, colliders))
      buttons.push_back({std::string(button->onClick.Name()), *point, button->GetNode()});
  }
  return buttons;
}

}  // namespace palvoro
