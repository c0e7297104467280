// The root of the board: the tiles are built under it, and it is scaled so that they fill the board's area.
#pragma once

#include "engine/scene/node.h"

namespace palvoro {

class QFStartingPoint : public Component {
 public:
  Handle<Node> stoneShadowParent;
  // The edges of the board's area.
  Handle<Node> UpPosition;
  Handle<Node> DwPosition;
  Handle<Node> LfPosition;
  Handle<Node> RtPosition;

  // Tiles and shadows.
  void DestroyChildren();
  static Vec2 BoardScale();
  void SetScale();
  // Measures the board's area.
  Vec2 UpdateContentSize();
  // The last measurement, which outlasts the play screen.
  static Vec2 CalcMaxSize();
};

// The whole board, GridHandler included, filling `area` of the parent. The starting point stands at the
// middle of the area's lower edge; a sibling in that place, scaled by BoardScale, shares the tiles'
// coordinates.
QFStartingPoint& BuildStartingPoint(Node& parent, Rect area);

}  // namespace palvoro
