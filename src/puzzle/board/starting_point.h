// The root of the board: the tiles are built under it, and it is scaled so that they fill the board's area.
#pragma once

#include "engine/scene/node.h"
#include "puzzle/generator/board_data.h"

namespace palvoro {

class QFStartingPoint : public Component {
 public:
  Handle<Node> stoneShadowParent;
  // The edges of the board's area.
  Handle<Node> UpPosition;
  Handle<Node> DwPosition;
  Handle<Node> LfPosition;
  Handle<Node> RtPosition;
  // What the tiles keep off, from the middle of the area's lower edge; empty where nothing stands over them.
  Rect keepOff;

  // Tiles and shadows.
  void DestroyChildren();
  static Vec2 BoardScale();
  void SetScale();
  // Measures the board's area.
  Vec2 UpdateContentSize();
  // The last measurement, which outlasts the play screen.
  static Vec2 CalcMaxSize();
  // The room for a board: the whole area if its tiles, fitted to it, stay clear of what they keep off, else
  // the part of the area below that.
  Vec2 RoomFor(const BoardData& board);
};

// The whole board, GridHandler included, filling `area` of the parent and keeping off `keepOff`. The starting
// point stands at the middle of the area's lower edge; a sibling in that place, scaled by BoardScale, shares
// the tiles' coordinates.
QFStartingPoint& BuildStartingPoint(Node& parent, Rect area, Rect keepOff = {});

}  // namespace palvoro
