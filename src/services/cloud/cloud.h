// What the game needs of a cloud: users, and a database of texts filed under paths.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/routine.h"

namespace palvoro {

struct CloudUser {
  std::string id;
  std::string displayName;
};

class Cloud {
 public:
  // Names from the root down. Whatever a name holds, it is one step of the path.
  using Path = std::vector<std::string>;
  using Children = std::map<std::string, std::string>;

  virtual ~Cloud() = default;

  // With the social network's token. The user is remembered from run to run.
  virtual Task<std::optional<CloudUser>> SignIn(std::string accessToken) = 0;
  virtual std::optional<CloudUser> CurrentUser() const = 0;

  // The texts directly below a path; nothing when reading failed.
  virtual Task<std::optional<Children>> Read(Path path) = 0;
  // The text leaves before the first wait, so a save made on quitting still arrives.
  virtual Task<bool> Write(Path path, std::string text) = 0;
};

}  // namespace palvoro
