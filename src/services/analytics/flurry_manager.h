// Starts the second analytics service, which reports crashes. The debug log stands in for it.
#pragma once

#include "engine/scene/node.h"

namespace palvoro {

class FlurryManager : public Component {
 public:
  // Its key is the setting "analyticsKey"; without one it stays off.
  bool Started() const { return started; }

  void OnStart() override;

 private:
  bool started = false;
};

}  // namespace palvoro
