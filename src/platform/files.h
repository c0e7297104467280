// Where the game's files are, and reading and writing one whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace palvoro::platform {

struct Paths {
  std::filesystem::path assets;    // baked, read-only
  std::filesystem::path data;      // kept for good
  std::filesystem::path cache;     // may vanish between runs
  std::filesystem::path pictures;  // the player's gallery

  // The desktop's usual folders.
  static Paths ForUser();
  // Everything but the assets below one folder, so that nothing outside it is touched.
  static Paths Inside(const std::filesystem::path& data);
};

// Beside the executable, or where it was installed. Throws a DeviceError when there are none.
std::filesystem::path FindAssets();
std::filesystem::path UserSettingsFile();

std::optional<std::string> ReadFile(const std::filesystem::path& file);
// Makes the folders on the way. The file ends up with all of the new bytes or stays as it was.
bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace palvoro::platform
