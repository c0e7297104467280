#include "lobby/tutorial/tutorial_manager.h"

namespace palvoro {

bool TutorialManager::CheckTutorial(const std::string&, const std::string&, int, bool) {
  return false;
}  // TODO
void TutorialManager::SetTutorialTableData(const std::string&) {}
void TutorialManager::FinishTutorial() {}

}  // namespace palvoro
