// The shadow under a column of tiles, which slides along with it.
#pragma once

#include "engine/scene/node.h"

namespace palvoro {

class KXStoneShadow : public Component {
 public:
  // Only sideways.
  void Move(Vec2 fromPos, Vec2 toPos, Callback animFinished = {});
};

void BuildStoneShadow(Node& root);

}  // namespace palvoro
