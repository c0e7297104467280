/*
 * Finds the game's folders, and reads, maps and writes files through GLib and POSIX calls. Both
 * ways of making Paths look for the assets, so either can throw a DeviceError. A failed read gives
 * an empty result without a log entry, while a failed write is logged and returns false.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <glib.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/error.h"
#include "platform/log.h"
#include "platform/owned.h"

namespace palvoro::platform {

namespace fs = std::filesystem;

Paths Paths::ForUser() {
  // Null when the desktop names no such folder; Pictures in the home folder then takes its place.
  const char* pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
  return {.assets = FindAssets(),
          .data = fs::path(g_get_user_data_dir()) / "palvoro",
          .cache = fs::path(g_get_user_cache_dir()) / "palvoro",
          .pictures = pictures ? fs::path(pictures) : fs::path(g_get_home_dir()) / "Pictures"};
}

Paths Paths::Inside(const fs::path& data) {
  return {.assets = FindAssets(), .data = data, .cache = data / "cache", .pictures = data / "Pictures"};
}

fs::path FindAssets() {
  std::error_code error;
  // Starts from the running executable and not from the working folder. For one in /opt/game/bin
  // the candidates are /opt/game/bin/assets and then /opt/game/share/palvoro.
  const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
  for (const fs::path& assets : {folder / "assets", folder.parent_path() / "share/palvoro"}) {
    // A folder counts only if it holds settings.json, so an empty or unrelated one is passed over.
    if (fs::exists(assets / "settings.json", error)) return assets;
  }
  throw DeviceError(fmt::format("The game's assets are neither in {0}/assets nor in {0}/../share/palvoro.",
                                folder.string()));
}

fs::path UserSettingsFile() { return fs::path(g_get_user_config_dir()) / "palvoro/settings.json"; }

std::optional<std::string> ReadFile(const fs::path& file) {
  char* bytes = nullptr;
  gsize size = 0;
  if (!g_file_get_contents(file.c_str(), &bytes, &size, nullptr)) return std::nullopt;
  // GLib allocated the bytes, so g_free has to release them, even if making the string throws.
  const Owned<char, g_free> owner(bytes);
  return std::string(bytes, size);
}

std::shared_ptr<const MappedFile> MappedFile::Open(const fs::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  struct stat status {};
  void* start = MAP_FAILED;
  // An empty file cannot be mapped; it needs no memory either.
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
    // Null stands for an empty file and MAP_FAILED for a failure. The destructor and Forget both
    // skip null.
    start =
        status.st_size == 0 ? nullptr : mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, descriptor, 0);
  }
  // A mapping outlives its descriptor, so this can be closed whatever the outcome.
  close(descriptor);
  if (start == MAP_FAILED) return nullptr;
  // The constructor is private, which rules out make_shared.
  return std::shared_ptr<const MappedFile>(new MappedFile(start, static_cast<size_t>(status.st_size)));
}

MappedFile::~MappedFile() {
  if (start) munmap(start, size);
}

void MappedFile::Forget() const {
  // The mapping is never written, so its pages are the file's own and none of them is lost.
  if (start) madvise(start, size, MADV_DONTNEED);
}

bool WriteFile(const fs::path& file, std::string_view bytes) {
  std::error_code ignored;  // writing fails too, and says why
  fs::create_directories(file.parent_path(), ignored);
  // The new file is moved over the old, which must never happen to a device such as /dev/null.
  if (fs::is_other(file, ignored)) {
    LogError(file.string() + " is not a file that can be replaced.");
    return false;
  }
  GError* error = nullptr;
  if (g_file_set_contents(file.c_str(), bytes.data(), std::ssize(bytes), &error)) return true;
  LogError(error->message);
  g_error_free(error);
  return false;
}

}  // namespace palvoro::platform
