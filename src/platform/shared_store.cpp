#include "platform/shared_store.h"

#include <fmt/core.h>

#include <span>

#include "platform/http.h"
#include "platform/log.h"
#include "platform/sqlite/database.h"

namespace palvoro::platform {
namespace {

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

std::optional<std::map<std::string, std::string>> SharedStore::Children(const Path& path) {
  try {
    std::map<std::string, std::string> children;
    for (const auto& row : Open().Run("SELECT name, text FROM texts WHERE folder = ?", {Folder(path)})) {
      children[AsText(row[0])] = AsText(row[1]);
    }
    return children;
  } catch (const DatabaseError& error) {
    LogError(fmt::format("{} cannot be read: {}.", file.string(), error.what()));
    return std::nullopt;
  }
}

}  // namespace palvoro::platform
