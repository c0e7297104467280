/*
 * Measures the board's area, scales the tiles and their shadows alike, and decides how much of the
 * area a board may fill.
 */
#include "puzzle/board/starting_point.h"

#include <algorithm>

#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

// Leaves a little air around the tiles.
constexpr float kFill = 0.95f;

// Held per run and not in the component, so the static CalcMaxSize needs no starting point to read
// it.
struct Measurement {
  Vec2 calcMaxSize;
};

}  // namespace

void QFStartingPoint::DestroyChildren() {
  GetNode().DestroyChildren();
  stoneShadowParent->DestroyChildren();
}

Vec2 QFStartingPoint::BoardScale() { return Vec2(kFill, kFill) * Logic().boardSize.DrawScale; }

void QFStartingPoint::SetScale() { GetNode().scale = stoneShadowParent->scale = BoardScale(); }

Vec2 QFStartingPoint::UpdateContentSize() {
  return PerRun<Measurement>().calcMaxSize = {std::abs(RtPosition->position.x - LfPosition->position.x),
                                              std::abs(UpPosition->position.y - DwPosition->position.y)};
}

Vec2 QFStartingPoint::CalcMaxSize() { return PerRun<Measurement>().calcMaxSize; }

Vec2 QFStartingPoint::RoomFor(const BoardData& board) {
  const Vec2 room = UpdateContentSize();
  const BoardSize& size = board.size;
  // The scale the board would get if it had the whole area, with the same fill as BoardScale, so
  // the test below sees the tiles at their drawn size.
  const float scale = kFill * BoardSize::Fitted(room, size.MaxWidth, size.MaxHeight).DrawScale;
  const auto reaches = [&](const BoardChar& cell) {
    const Vec2 top = size.Position(cell);  // the middle of the tile's upper edge
    const Rect tile{{top.x - BlockSize / 2, top.y - BlockSize}, {top.x + BlockSize / 2, top.y}};
    return !Rect{tile.min * scale, tile.max * scale}.Intersection(keepOff).Empty();
  };
  if (keepOff.Empty() || std::ranges::none_of(board.BoardList, reaches)) return room;
  // If the area is 900 high and keepOff begins at 700, the board gets 700; if it begins at 1000,
  // the area's own 900 stays the limit.
  return {room.x, std::min(room.y, keepOff.min.y)};
}

}  // namespace palvoro
