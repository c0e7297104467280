#include "services/cloud/firebase_manager.h"

namespace palvoro {

void FirebaseManager::EarlyInit() {
  // TODO
}

void FirebaseManager::GetUserProvicerData() {
  // TODO
}

void FirebaseManager::SaveToDB(const std::string&, const std::string&, const std::string&) {
  // TODO
}

void FirebaseManager::SaveMyBP() {
  // TODO
}

void FirebaseManager::SendFireBaseLog(const std::string&, int, int, bool, double, int, const std::string&) {
  // TODO
}

}  // namespace palvoro
