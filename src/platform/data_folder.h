// The folder that the player's progress lives in, claimed by one running game at a time.
#pragma once

#include <filesystem>

#include "platform/error.h"
#include "platform/owned.h"
#include "platform/preferences.h"

namespace palvoro::platform {

// The claim ends with this object or with the process, however that ends.
class DataFolder {
 public:
  // Makes the folder if need be. Throws a DeviceError when it cannot be written or another game has it.
  explicit DataFolder(const std::filesystem::path& folder);

  std::unique_ptr<Preferences> OpenPreferences(const TroubleListener& onTrouble = {}) const;

 private:
  std::filesystem::path folder;
  FileDescriptor lock;
};

}  // namespace palvoro::platform
