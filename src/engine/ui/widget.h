// The base of the rectangular things on screen. A disabled widget is not drawn, while its children still are.
#pragma once

#include "engine/draw/drawable.h"

namespace palvoro {

// Places in a box, from (0, 0) at the bottom left to (1, 1) at the top right.
namespace Pivot {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Pivot

// By itself it draws nothing, and only takes up room in a layout.
class Widget : public Component, public Drawable {
 public:
  explicit Widget(Vec2 size = {}) : size(size) {}

  Vec2 size;
  Vec2 pivot = Pivot::Centre;  // the place in the box that sits on the object's position
  Color color;                 // this widget's alone; Node::alpha also fades the children
  Color tint;                  // a button's present colour, multiplied in

  // What it takes up now, which for a label may follow from its text.
  virtual Vec2 Size() const { return size; }
  Rect Bounds() const { return {-Size() * pivot, Size() * (Vec2(1, 1) - pivot)}; }
  void Draw(Painter&) override {}

 private:
  void CopyTo(Node& clone) const override { clone.Add<Widget>(*this); }
  Drawable* AsDrawable() override { return this; }
};

// A plain rectangle of colour.
class ColorBox : public Widget {
 public:
  ColorBox(Vec2 size, Color fill) : Widget(size) { color = fill; }
  void Draw(Painter& painter) override;

  // A dimming over everything beneath: while the screen is left alone, what moves under it is not
  // painted again until something passes or a finger comes, and its loops wait meanwhile, to go on from
  // where they were shown.
  bool covers = false;

 private:
  void CopyTo(Node& clone) const override { clone.Add<ColorBox>(*this); }
};

// A line through points in the object's space.
class Polyline : public Widget {
 public:
  std::vector<Vec2> points;
  float width = 8;

  void Draw(Painter& painter) override;

 private:
  void CopyTo(Node& clone) const override { clone.Add<Polyline>(*this); }
};

// The box around the shown widgets at and below `node`, in the space of `space`. What a panel below `node`
// clips counts as that panel's window. With no widgets it is the empty box at the object's position.
Rect ContentBounds(const Node& node, const Node& space);

}  // namespace palvoro
