/*
 * Keeps preferences in memory and in one SQLite table. Opening checks the file and loads every
 * row; a damaged file is renamed and the opening tried once more. Each store then adds its keys to
 * a set of unwritten ones and writes the whole set in one transaction. Keys leave the set only
 * after a commit, so a failed write is tried again at the next store or at destruction.
 */
#include "platform/sqlite/sqlite_preferences.h"

#include <fmt/core.h>

#include <set>

#include "platform/log.h"
#include "platform/sqlite/database.h"

namespace palvoro::platform {
namespace {

namespace fs = std::filesystem;

void Report(const std::string& message, const TroubleListener& onTrouble) {
  LogError(message);
  if (onTrouble) onTrouble(message);
}

class SqlitePreferences final : public Preferences {
 public:
  SqlitePreferences(const fs::path& file, TroubleListener onTrouble)
      : database(file), onTrouble(std::move(onTrouble)) {
    try {
      Load();
    } catch (const DatabaseError&) {
      // The database still closes when this constructor throws, and closing could otherwise fold
      // the log into the file before SetAside moves both.
      database.KeepJournal();
      throw;
    }
  }

  ~SqlitePreferences() override {
    if (!unwritten.empty()) Flush();
  }

 private:
  void Load() {
    const std::string verdict = AsText(database.Run("PRAGMA integrity_check(1)").at(0).at(0));
    if (verdict != "ok") throw DatabaseError(verdict, true);
    database.Run("PRAGMA journal_mode = WAL");
    // With a write-ahead log this outlasts a kill, and a power cut loses the last writes but damages nothing.
    database.Run("PRAGMA synchronous = NORMAL");
    // `value` has no declared type, so integers and text come back as they were bound.
    database.Run("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    // Changes nothing, but finds out now, and not after an hour of play, that the file is read-only.
    database.Run("DELETE FROM preferences WHERE 0");
    for (auto& row : database.Run("SELECT key, value FROM preferences"))
      values[AsText(row[0])] = std::move(row[1]);
  }

  bool Store(std::string_view key) override {
    unwritten.emplace(key);
    return Flush();
  }

  // In the one transaction of Flush.
  bool StoreAll(const Keys& keys) override {
    unwritten.insert(keys.begin(), keys.end());
    return Flush();
  }

  bool Flush() {
    try {
      database.Run("BEGIN IMMEDIATE");
      for (const std::string& key : unwritten) Write(key);
      database.Run("COMMIT");
    } catch (const DatabaseError& error) {
      database.RollBack();
      // One report for each run of failures, as `failing` stays set until a commit succeeds.
      if (!failing) Report(fmt::format("Progress cannot be saved just now: {}.", error.what()), onTrouble);
      failing = true;
      return false;
    }
    unwritten.clear();
    failing = false;
    return true;
  }

  // Writes what `values` holds now, not when the key was queued; a key no longer there is deleted
  // from the table.
  void Write(const std::string& key) {
    if (const auto entry = values.find(key); entry != values.end()) {
      database.Run("INSERT OR REPLACE INTO preferences(key, value) VALUES (?, ?)", {key, entry->second});
    } else {
      database.Run("DELETE FROM preferences WHERE key = ?", {key});
    }
  }

  Database database;
  TroubleListener onTrouble;
  Keys unwritten;
  bool failing = false;
};

std::string SetAside(const fs::path& file) {
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  // The main file moves last, so that a stop halfway cannot leave an old log beside a newly made
  // file.
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
  }
  return aside;
}

std::unique_ptr<Preferences> OpenOrBeginAgain(const fs::path& file, const TroubleListener& onTrouble) {
  try {
    return std::make_unique<SqlitePreferences>(file, onTrouble);
  } catch (const DatabaseError& error) {
    // A file that is merely locked or read-only stays where it is.
    if (!error.damaged) throw;
    Report(fmt::format("{} is damaged ({}). It is kept as {}, and the game starts afresh.", file.string(),
                       error.what(), SetAside(file)),
           onTrouble);
  }
  return std::make_unique<SqlitePreferences>(file, onTrouble);
}

}  // namespace

std::unique_ptr<Preferences> OpenSqlitePreferences(const fs::path& file, const TroubleListener& onTrouble) {
  try {
    return OpenOrBeginAgain(file, onTrouble);
  } catch (const std::runtime_error& error) {
    // A failed rename in SetAside lands here too, as filesystem_error is a runtime_error.
    throw DeviceError(fmt::format("Progress cannot be kept in {}: {}.", file.string(), error.what()));
  }
}

}  // namespace palvoro::platform
