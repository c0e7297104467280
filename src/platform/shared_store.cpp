#include "platform/shared_store.h"

#include <fmt/core.h>

#include <span>

#include "platform/http.h"
#include "platform/log.h"
#include "platform/sqlite/database.h"

namespace palvoro::platform {
namespace {

// The longest real text is the save of a player who has finished every stage in all three languages: about
// 130 kB of JSON, and less once packed. A text thirty times that long is no record of the game's and is
// passed over unread.
constexpr size_t kLargestText = 4 << 20;
// Names are user ids and the game's own words.
constexpr size_t kLargestName = 1 << 10;
// What one read may take in all, and how many texts: a ranking of ten thousand players is about 2 MB.
constexpr size_t kMostBytes = 16 << 20;
constexpr size_t kMostChildren = 100'000;

// Names are escaped, so that one with a slash in it cannot reach into another folder.
std::string Folder(std::span<const std::string> names) {
  std::string folder;
  for (const std::string& name : names) folder += "/" + EncodeUrlPart(name);
  return folder;
}

}  // namespace

SharedStore::SharedStore(std::filesystem::path file) : file(std::move(file)) {}
SharedStore::~SharedStore() = default;

Database& SharedStore::Open() {
  if (!database) {
    std::error_code ignored;  // opening fails too, and says why
    std::filesystem::create_directories(file.parent_path(), ignored);
    auto opened = std::make_unique<Database>(file);
    opened->Run(
        "CREATE TABLE IF NOT EXISTS texts(folder TEXT, name TEXT, text TEXT, PRIMARY KEY(folder, name))");
    database = std::move(opened);
  }
  return *database;
}

bool SharedStore::Set(const Path& path, std::string_view text) {
  if (path.empty()) return false;
  try {
    Open().Run("INSERT OR REPLACE INTO texts(folder, name, text) VALUES (?, ?, ?)",
               {Folder(std::span(path).first(path.size() - 1)), path.back(), std::string(text)});
    return true;
  } catch (const DatabaseError& error) {
    LogError(fmt::format("{} cannot be written: {}.", file.string(), error.what()));
    return false;
  }
}

// Anyone who can write the file may have put anything in it, so each text's size is looked at before the
// text is read.
std::optional<std::map<std::string, std::string>> SharedStore::Children(const Path& path) {
  try {
    Database& opened = Open();
    // So that no other game can swap a longer text in between the look and the read.
    opened.Run("BEGIN");
    std::map<std::string, std::string> children;
    size_t bytes = 0, passedOver = 0;
    for (const auto& rowId :
         opened.Run("SELECT CAST(rowid AS TEXT) FROM texts WHERE folder = ? ORDER BY name LIMIT ?",
                    {Folder(path), static_cast<int>(kMostChildren) + 1})) {
      const std::string& id = AsText(rowId[0]);
      const int64_t row = std::stoll(id);
      const size_t nameSize = opened.StoredSize("texts", "name", row).value_or(0);
      const size_t textSize = opened.StoredSize("texts", "text", row).value_or(0);
      if (children.size() == kMostChildren || nameSize > kLargestName || textSize > kLargestText ||
          bytes + textSize > kMostBytes) {
        ++passedOver;
        continue;
      }
      bytes += textSize;
      for (const auto& value :
           opened.Run("SELECT name, text FROM texts WHERE rowid = CAST(? AS INTEGER)", {id}))
        children[AsText(value[0])] = AsText(value[1]);
    }
    opened.Run("COMMIT");
    if (passedOver > 0)
      LogWarning(fmt::format("Passed over {} texts under {} in {}: longer than any record, or too many.",
                             passedOver, Folder(path), file.string()));
    return children;
  } catch (const DatabaseError& error) {
    if (database) database->RollBack();
    LogError(fmt::format("{} cannot be read: {}.", file.string(), error.what()));
    return std::nullopt;
  }
}

}  // namespace palvoro::platform
