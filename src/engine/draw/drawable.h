// What is drawn, and in which order.
//
// Panels sort by sorting layer, then render queue, then depth. Within a panel things sort by their own depth,
// and equal depths in the order of the tree, so a template that sets no depth is painted as it is written.
#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace palvoro {

class Painter;

inline constexpr int kDefaultRenderQueue = 3000;

// The later layer draws over the earlier.
enum class SortingLayer { Default, TopUI };

// Draws everything below it as one group, and may clip it.
class Panel : public Component {
 public:
  explicit Panel(int depth = 0) : depth(depth) {}

  int depth;
  // Without a value of their own these are the enclosing panel's.
  std::optional<int> renderQueue;
  std::optional<SortingLayer> sortingLayer;
  // The window, in local units, outside which nothing below is drawn or hit. No size: no clipping.
  Vec2 clipSize;
  Vec2 clipOffset;

  bool Clips() const { return clipSize != Vec2{}; }
  Rect ClipRect() const { return Rect::Around(clipOffset, clipSize); }
  int EffectiveRenderQueue() const;
  float Alpha() const { return GetNode().alpha; }
  void SetAlpha(float alpha) { GetNode().alpha = alpha; }

 private:
  void CopyTo(Node& clone) const override { clone.Add<Panel>(*this); }
  Panel* AsPanel() override { return this; }
};

// Has a place in the draw order, which is also the order in which touches are offered.
class Ordered {
 public:
  int depth = 0;
  // With a value it leaves its panel's order and sorts by this queue, above the panels of the same queue.
  std::optional<int> renderQueue;

 protected:
  ~Ordered() = default;
};

class Drawable : public Ordered {
 public:
  virtual void Draw(Painter& painter) = 0;

 protected:
  ~Drawable() = default;
};

}  // namespace palvoro
