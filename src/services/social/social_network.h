// What the game needs of a social network.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/routine.h"

namespace palvoro {

class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;

  // Called as the network's own screens cover the game and leave it again.
  std::function<void(bool isGameShown)> onHideGame;

  // Ends when the player has logged in or given up. A login is remembered from run to run.
  virtual Routine LogIn() = 0;
  virtual void LogOut() = 0;
  // What the cloud takes as proof of the login; empty while nobody is logged in. It is never logged.
  virtual std::string AccessToken() const = 0;

  // Each gives nothing when the request fails. Friends are named by their cloud user ids.
  virtual Task<std::optional<std::string>> FetchPictureAddress() = 0;
  virtual Task<std::optional<std::vector<std::string>>> FetchFriends() = 0;
};

}  // namespace palvoro
