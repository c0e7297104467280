// Where the game's files are, and reading and writing one whole.
#pragma once

#include <filesystem>
#include <memory>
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

// A file's bytes, read from the disk only where they are looked at. The system keeps them in its cache of
// files rather than in the game's own memory, and may take them back; so a large list that is mostly not
// looked at costs the game next to nothing. The file must not be cut short while it is mapped, which
// installing replaces rather than does.
class MappedFile {
 public:
  // None when the file cannot be read.
  static std::shared_ptr<const MappedFile> Open(const std::filesystem::path& file);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::string_view Bytes() const { return {static_cast<const char*>(start), size}; }
  // Lets go of the pages read so far; they are read again, from the system's cache, when next looked at.
  void Forget() const;

 private:
  MappedFile(void* start, size_t size) : start(start), size(size) {}

  void* start;
  size_t size;
};
// Makes the folders on the way. The file ends up with all of the new bytes or stays as it was.
bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace palvoro::platform
