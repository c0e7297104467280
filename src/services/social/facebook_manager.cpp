#include "services/social/facebook_manager.h"

namespace palvoro {

void FacebookManager::InitFaceBook() {
  // TODO
}

bool FacebookManager::IsFBLoggedin() {
  // TODO
  return false;
}

std::string FacebookManager::getFBId() {
  // TODO
  return {};
}

void FacebookManager::SendFaceBookLog(const std::string&, const std::string&, const std::string&,
                                      const std::string&, const std::string&) {
  // TODO
}

}  // namespace palvoro
