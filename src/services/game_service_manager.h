// The device's game services: remote settings, notifications, achievements and leaderboards.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/singleton.h"
#include "services/remote/version_check.h"

namespace palvoro {

class GameServiceManager : public Component, public Singleton<GameServiceManager> {
 public:
  // The remote settings; empty until some have been decoded.
  static std::optional<VersionCheck>& version() { return PerRun<std::optional<VersionCheck>>(); }

  void Init();
  void Init_NotificationManager();
  void UpdateLeaderBoardScore(const std::string& type, int score);
  void CheckAchievement(const std::string& type, int value);
};

}  // namespace palvoro
