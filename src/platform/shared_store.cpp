#include "platform/shared_store.h"

#include <fmt/core.h>

#include <span>

#include "platform/http.h"
#include "platform/log.h"
#include "platform/sqlite/database.h"

namespace palvoro::platform {
namespace {

using namespace std::chrono_literals;

// Names are user ids and the game's own words.
constexpr size_t kLargestName = 1 << 10;
// What one read may take in all, names and texts, and how many texts: a ranking of ten thousand players is
// about 2 MB.
constexpr size_t kMostBytes = 16 << 20;
constexpr size_t kMostChildren = 100'000;

// The game's one table, as SQLite keeps it in the schema, and the index of its key.
constexpr char kTable[] = "CREATE TABLE texts(folder TEXT, name TEXT, text TEXT, PRIMARY KEY(folder, name))";
constexpr char kKeyIndex[] = "sqlite_autoindex_texts_1";
constexpr size_t kOwnSchemaRows = 2;

constexpr Untrusted kBounds{
    // Room for a text a little too long, which is written and then passed over by its size, but none for a
    // value that a statement would build to hundreds of megabytes.
    .longestValue = 2 * SharedStore::kLargestText,
    // Our statements, and the schema's one table, are shorter than this; an entry of a hostile schema is
    // parsed no further.
    .longestStatement = 1000,
    // Listing 100,000 texts takes 600,000 steps.
    .stepsAStatement = 20'000'000,
    // Reading 100,000 texts takes about half a second here. The window waits for a read, so not for long.
    .longestOperation = 2s,
};
// The schema is parsed as it is read, in seven steps an entry, so this bounds the entries parsed to some 300.
// The game's own has two, and its check takes 28 steps.
constexpr int64_t kStepsToReadSchema = 2'000;

// Names are escaped, so that one with a slash in it cannot reach into another folder.
std::string Folder(std::span<const std::string> names) {
  std::string folder;
  for (const std::string& name : names) folder += "/" + EncodeUrlPart(name);
  return folder;
}

// A name from the file, fit for the log whatever it holds.
std::string Shown(const std::string& name) {
  constexpr size_t kLongestShown = 60;
  std::string shown;
  for (const char c : name.substr(0, kLongestShown)) shown += c >= ' ' && c <= '~' ? c : '?';
  return name.size() > kLongestShown ? shown + "..." : shown;
}

}  // namespace

SharedStore::SharedStore(std::filesystem::path file) : file(std::move(file)) {}
SharedStore::~SharedStore() = default;

Database& SharedStore::Open() {
  if (!database) {
    std::error_code ignored;  // opening fails too, and says why
    std::filesystem::create_directories(file.parent_path(), ignored);
    database = std::make_unique<Database>(file, kBounds);
  }
  database->BeginOperation();
  return *database;
}

// Run first in each transaction, so that the schema is read, with a bound, under the same lock as the rows
// and cannot change before they are read or written. Nothing in the schema is used until it has been found to
// be the game's own, the sizes of values included: a generated column or a view has none to read.
SharedStore::Schema SharedStore::CheckSchema(Database& opened) {
  std::vector<Database::Row> rows;
  try {
    rows = opened.Run(kStepsToReadSchema,
                      "SELECT type, name, tbl_name, sql IS NULL, sql FROM sqlite_schema LIMIT ?",
                      {static_cast<int>(kOwnSchemaRows) + 1});
  } catch (const DatabaseError& error) {
    if (!error.overworked) throw;
    Refuse("a schema far larger than the game's");
    return Schema::Foreign;
  }
  if (rows.empty()) return Schema::Empty;
  size_t own = 0;
  for (const auto& row : rows) {
    const std::string type = AsText(row[0]), name = AsText(row[1]), table = AsText(row[2]);
    const bool noSql = AsText(row[3]) == "1";
    const bool isTable =
        type == "table" && name == "texts" && table == "texts" && !noSql && AsText(row[4]) == kTable;
    const bool isIndex = type == "index" && name == kKeyIndex && table == "texts" && noSql;
    if (isTable || isIndex) {
      ++own;
    } else if (name == "texts") {
      Refuse(fmt::format("the {} texts, made otherwise than the game makes it: {}", Shown(type),
                         Shown(AsText(row[4]))));
      return Schema::Foreign;
    } else {
      Refuse(fmt::format("the {} {}", Shown(type), Shown(name)));
      return Schema::Foreign;
    }
  }
  if (own != kOwnSchemaRows) {
    Refuse("the game's table without the index of its key");
    return Schema::Foreign;
  }
  refusal.clear();
  return Schema::Own;
}

void SharedStore::Refuse(const std::string& finding) {
  if (std::exchange(refusal, finding) == finding) return;
  LogError(
      fmt::format("{} is not the game's cloud file: it holds {}. It is left as it is, and the game goes on "
                  "with the save on this device.",
                  file.string(), finding));
}

bool SharedStore::Set(const Path& path, std::string_view text) {
  if (path.empty()) return false;
  try {
    Database& opened = Open();
    // Taken before the schema is read, so that no other game can change it before the write.
    opened.Run("BEGIN IMMEDIATE");
    const Schema schema = CheckSchema(opened);
    if (schema == Schema::Foreign) {
      opened.RollBack();
      return false;
    }
    if (schema == Schema::Empty) opened.Run(kTable);
    opened.Run("INSERT OR REPLACE INTO texts(folder, name, text) VALUES (?, ?, ?)",
               {Folder(std::span(path).first(path.size() - 1)), path.back(), std::string(text)});
    opened.Run("COMMIT");
    return true;
  } catch (const DatabaseError& error) {
    if (database) database->RollBack();
    LogError(fmt::format("{} cannot be written: {}.", file.string(), error.what()));
    return false;
  }
}

// Each text's size, and its name's, is looked at before the text is read.
std::optional<std::map<std::string, std::string>> SharedStore::Children(const Path& path,
                                                                        size_t largestText) {
  try {
    Database& opened = Open();
    // So that no other game can swap a longer text, or another schema, in between the look and the read.
    opened.Run("BEGIN");
    const Schema schema = CheckSchema(opened);
    if (schema == Schema::Foreign) {
      opened.RollBack();
      return std::nullopt;
    }
    std::map<std::string, std::string> children;
    size_t bytes = 0, passedOver = 0;
    const auto rowIds = schema == Schema::Own ? opened.Run(
                                                    "SELECT CAST(rowid AS TEXT) FROM texts WHERE folder = ? "
                                                    "ORDER BY name LIMIT ?",
                                                    {Folder(path), static_cast<int>(kMostChildren) + 1})
                                              : std::vector<Database::Row>{};
    for (const auto& rowId : rowIds) {
      const std::string& id = AsText(rowId[0]);
      const int64_t row = std::stoll(id);
      const size_t nameSize = opened.StoredSize("texts", "name", row).value_or(0);
      const size_t textSize = opened.StoredSize("texts", "text", row).value_or(0);
      if (children.size() == kMostChildren || nameSize > kLargestName || textSize > largestText ||
          bytes + nameSize + textSize > kMostBytes) {
        ++passedOver;
        continue;
      }
      bytes += nameSize + textSize;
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
