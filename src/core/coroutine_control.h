// A component that runs at most one routine under each name.
#pragma once

#include "engine/scene/node.h"

namespace palvoro {

class CoroutineControl : public Component {
 public:
  // Starts the routine in place of the one that is running under this name.
  RoutineHandle ControlIEnumerator(Routine routine, std::string_view name) {
    StopRoutine(name);
    return StartRoutine(std::move(routine), name);
  }
};

}  // namespace palvoro
