/*
 * Adds pictures to an album under names made from the minute they were taken, and tells beforehand
 * whether the folder's permissions allow it.
 */
#include "platform/gallery.h"

#include <fmt/chrono.h>
#include <unistd.h>

#include "platform/files.h"

namespace palvoro::platform {

namespace fs = std::filesystem;

bool MayWriteToAlbum(const fs::path& album) {
  std::error_code error;
  // The album may not exist yet, so the nearest folder above it that does is asked instead. Making
  // something in it takes the right to enter as well as to write.
  fs::path nearest = fs::absolute(album, error);
  while (nearest.has_relative_path() && !fs::exists(nearest, error)) nearest = nearest.parent_path();
  return fs::is_directory(nearest, error) && access(nearest.c_str(), W_OK | X_OK) == 0;
}

bool AddToAlbum(const fs::path& album, UtcTime taken, std::string_view png) {
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(taken).time_since_epoch().count();
  const std::string minute = fmt::format("{:%m%d%Y%H%M}", fmt::localtime(seconds));
  fs::path file = album / (minute + ".png");
  std::error_code error;
  // The third picture of one minute ends in _3, as the plain name and _2 are taken.
  for (int number = 2; fs::exists(file, error); ++number)
    file = album / fmt::format("{}_{}.png", minute, number);
  return WriteFile(file, png);
}

}  // namespace palvoro::platform
