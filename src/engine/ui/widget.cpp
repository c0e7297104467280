/*
 * Measures and draws the basic widgets. ContentBounds finds the transform into the wanted space,
 * then walks the shown tree and joins each widget's box into one. ColorBox and Polyline draw
 * without a texture, in their colour times the tint.
 */
#include "engine/ui/widget.h"

#include "engine/draw/painter.h"

namespace palvoro {
namespace {

void Grow(std::optional<Rect>& bounds, const Rect& box) { bounds = bounds ? bounds->Union(box) : box; }

void Gather(const Node& node, const Transform& toSpace, std::optional<Rect>& bounds) {
  // Widgets of no size are left out, or they would stretch the box to their position.
  for (const Widget* widget : node.GetAll<Widget>())
    if (widget->Enabled() && widget->Size() != Vec2{}) Grow(bounds, toSpace(widget->Bounds()));
  for (const Node* child : node.Children()) {
    if (!child->ActiveSelf()) continue;
    const Transform childToSpace = toSpace * child->LocalTransform();
    // Only children are tested, so a scroll view measuring from its own clipping panel still sees
    // the content and not the window.
    if (const Panel* panel = child->Get<Panel>(); panel && panel->Clips()) {
      Grow(bounds, childToSpace(panel->ClipRect()));
    } else {
      Gather(*child, childToSpace, bounds);
    }
  }
}

// Goes down the tree where it can, which holds even while an ancestor is scaled to nothing.
Transform Between(const Node& node, const Node& space) {
  if (&node == &space) return {};
  // Climbs one parent at a time until it meets `space`.
  if (node.IsUnder(space) && node.Parent()) return Between(*node.Parent(), space) * node.LocalTransform();
  return space.WorldTransform().Inverse() * node.WorldTransform();
}

}  // namespace

Rect ContentBounds(const Node& node, const Node& space) {
  const Transform toSpace = Between(node, space);
  std::optional<Rect> bounds;
  Gather(node, toSpace, bounds);
  return bounds.value_or(Rect{toSpace.origin, toSpace.origin});
}

void ColorBox::Draw(Painter& painter) {
  if (covers) return painter.Cover(Bounds(), color * tint);
  painter.Box(nullptr, Bounds(), {}, color * tint);
}

void Polyline::Draw(Painter& painter) {
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 from = points[i - 1], to = points[i], along = to - from;
    // A repeated point has no direction, and its zero length would be divided by below.
    if (along == Vec2{}) continue;
    // Half the width, at right angles: from (0, 0) to (10, 0) with width 8 it is (0, 4).
    const Vec2 side = Vec2(-along.y, along.x) * (width / 2 / along.Length());
    painter.Quad(nullptr, {{{from + side}, {to + side}, {to - side}, {from - side}}}, color * tint);
  }
}

}  // namespace palvoro
