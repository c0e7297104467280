// Keeps its object hidden until the stage that a row of the lock table names has been cleared.
#pragma once

#include "engine/scene/node.h"

namespace palvoro {

class QFContentLock : public Component {
 public:
  explicit QFContentLock(std::string lockName = {}) : lockName(std::move(lockName)) {}

  std::string lockName;

  void CheckContents();
  void OnCreate() override { CheckContents(); }
};

}  // namespace palvoro
