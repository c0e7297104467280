#include "services/game_service_manager.h"

#include "services/ads/ad_manager.h"

namespace palvoro {

void GameServiceManager::Init() {
  // TODO
  GetNode().GetOrAdd<ADManager>();
}

void GameServiceManager::Init_NotificationManager() {
  // TODO
}

void GameServiceManager::UpdateLeaderBoardScore(const std::string&, int) {
  // TODO
}

void GameServiceManager::CheckAchievement(const std::string&, int) {
  // TODO
}

}  // namespace palvoro
