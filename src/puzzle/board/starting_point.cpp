#include "puzzle/board/starting_point.h"

#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

// Leaves a little air around the tiles.
constexpr float kFill = 0.95f;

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

}  // namespace palvoro
