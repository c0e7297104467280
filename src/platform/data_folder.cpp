/*
 * Claims the data folder by holding a lock on a file inside it for as long as the DataFolder
 * lives, and opens the preferences kept there. The file must be open before the lock can be tried,
 * and a failure of either kind reaches the caller as a DeviceError.
 */
#include "platform/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include "platform/sqlite/sqlite_preferences.h"

namespace palvoro::platform {
namespace {

int OpenLockFile(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) {
    // Closed on exec, since a program started by the game would otherwise inherit the descriptor
    // and could hold the claim after the game has ended.
    const int file = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file >= 0) return file;
    error.assign(errno, std::generic_category());
  }
  throw DeviceError(
      fmt::format("The data folder {} cannot be written: {}.", folder.string(), error.message()));
}

}  // namespace

DataFolder::DataFolder(const std::filesystem::path& folder) : folder(folder), lock(OpenLockFile(folder)) {
  // Any other failure is a file system without locks, which is no reason not to play.
  if (flock(lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw DeviceError(fmt::format("The game is already running with the data in {}.", folder.string()));
  }
}

std::unique_ptr<Preferences> DataFolder::OpenPreferences(const TroubleListener& onTrouble) const {
  return OpenSqlitePreferences(folder / "preferences.db", onTrouble);
}

}  // namespace palvoro::platform
