#include "lobby/tutorial/tutorial_manager.h"

namespace palvoro {

bool TutorialManager::CheckTutorial(const std::string&, const std::string&, int, bool) {
  // TODO
  return false;
}

}  // namespace palvoro
