// Texts filed under paths, in a SQLite file that several running games may use at once. Anyone who can write
// that file may have put anything in it, so it is opened as a file from elsewhere, and used only while it
// holds the game's own table and nothing beside it.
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
// leaves the file as it was. A file with more in its schema than the game's table is refused, once logged, by
// every call, and nothing is read from it or written to it.
class SharedStore {
 public:
  // Names from the root down; a name may hold any character.
  using Path = std::vector<std::string>;

  // The longest real text is the save of a player who has finished every stage in all three languages: about
  // 130 kB of JSON, and less once packed. A text thirty times that long is no record of the game's and is
  // passed over unread.
  static constexpr size_t kLargestText = 4 << 20;

  explicit SharedStore(std::filesystem::path file);
  ~SharedStore();

  bool Set(const Path& path, std::string_view text);
  // The texts directly below a path, by name, but for those longer than `largestText`, which are passed over
  // unread. Empty when there are none; nothing when reading failed or the file was refused.
  std::optional<std::map<std::string, std::string>> Children(const Path& path,
                                                             size_t largestText = kLargestText);

 private:
  enum class Schema { Empty, Own, Foreign };

  Database& Open();
  Schema CheckSchema(Database& opened);
  void Refuse(const std::string& finding);

  std::filesystem::path file;
  std::unique_ptr<Database> database;
  std::string refusal;  // what the file was last refused for, so that it is logged once
};

}  // namespace palvoro::platform
