// Decides when a tutorial starts.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/singleton.h"

namespace palvoro {

class TutorialManager : public Component, public Singleton<TutorialManager> {
 public:
  bool TutorialOn() const { return true; }
  bool TutorialProcessing() const { return false; }  // TODO
  // Tells whether a tutorial is now running. A `gidx` of -1 looks by type alone.
  bool CheckTutorial(const std::string& type, const std::string& value1 = "", int gidx = -1,
                     bool isBonusWord = false);
};

}  // namespace palvoro
