// Components that place objects: at the screen's edge, in equal cells, or by their sizes.
#pragma once

#include "engine/ui/widget.h"

namespace palvoro {

// Keeps its object at an offset from a side of the screen, given as a Pivot. The parent is taken to sit at
// the screen's centre, so anchored things still follow when it is animated.
class Anchor : public Animated {
 public:
  explicit Anchor(Vec2 side = Pivot::Centre, Vec2 pixelOffset = {}) : side(side), pixelOffset(pixelOffset) {}

  Vec2 side;
  Vec2 pixelOffset;

  // Places the object now. Otherwise that happens on creation, and in a frame in which the place has changed.
  void Apply();
  void OnCreate() override { Apply(); }

 private:
  void Animate(float seconds) override;
  Vec2 Place() const;

  Vec2 applied;
};

// Lays out its object's active children, in their order: before it is first drawn, and when asked.
class Layout : public Animated {
 public:
  void Reposition();
  // Before this frame is drawn.
  void RepositionLater() { pending = true; }

 private:
  void Animate(float seconds) override;
  virtual void Arrange(const std::vector<Node*>& items) = 0;

  bool pending = true;
};

// Equal cells, left to right and then downwards. The pivot is taken over the cells' centres, so with the top
// left the first child sits on the object's position.
class GridLayout : public Layout {
 public:
  explicit GridLayout(Vec2 cell = {}, int columns = 0, Vec2 pivot = Pivot::TopLeft)
      : cell(cell), columns(columns), pivot(pivot) {}

  Vec2 cell;
  int columns;  // 0: one row
  Vec2 pivot;

 private:
  void Arrange(const std::vector<Node*>& items) override;
};

// Rows of children, each as big as its widgets. The pivot is taken over the whole, and also aligns the rows.
class TableLayout : public Layout {
 public:
  explicit TableLayout(int columns = 0, Vec2 spacing = {}, Vec2 pivot = Pivot::TopLeft)
      : columns(columns), spacing(spacing), pivot(pivot) {}

  int columns;   // 0: one row; 1: a vertical list
  Vec2 spacing;  // between neighbours
  Vec2 pivot;

 private:
  void Arrange(const std::vector<Node*>& items) override;
};

}  // namespace palvoro
