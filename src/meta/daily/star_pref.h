// A daily star that flies to its counter.
#pragma once

#include "engine/scene/node.h"

namespace palvoro {

class QFStarPref : public Component {
 public:
  bool isLast = false;

  void StartFlight(Node& start, Node& destination);
};

}  // namespace palvoro
