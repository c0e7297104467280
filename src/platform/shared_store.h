// Texts filed under paths, in a SQLite file that several running games may use at once.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace palvoro::platform {

class Database;

// The file is opened, and made if need be, by the first call that gets to it. A failure is logged and
// leaves the file as it was.
class SharedStore {
 public:
  // Names from the root down; a name may hold any character.
  using Path = std::vector<std::string>;

  explicit SharedStore(std::filesystem::path file);
  ~SharedStore();

  bool Set(const Path& path, std::string_view text);
  // The texts directly below a path, by name. Empty when there are none; nothing when reading failed.
  std::optional<std::map<std::string, std::string>> Children(const Path& path);

 private:
  Database& Open();

  std::filesystem::path file;
  std::unique_ptr<Database> database;
};

}  // namespace palvoro::platform
