// An open SQLite file. Values reach a statement only as parameters.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace palvoro::platform {

struct DatabaseError : std::runtime_error {
  DatabaseError(const std::string& message, bool damaged) : runtime_error(message), damaged(damaged) {}

  bool damaged;  // the file's content is at fault, rather than the disk or its permissions
};

// Every failure is a DatabaseError.
class Database {
 public:
  using Value = std::variant<int, std::string>;
  using Row = std::vector<Value>;

  explicit Database(const std::filesystem::path& file);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  std::vector<Row> Run(const char* sql, std::initializer_list<Value> parameters = {});
  // How many bytes a text or blob in one row takes, read from the row's header without reading the value.
  // Nothing for a value of another kind, which is small, or for a row that is not there.
  std::optional<size_t> StoredSize(const char* table, const char* column, int64_t row);
  // Ends a transaction that a failure may have left open.
  void RollBack();
  // Closing will leave the file and its journal as they are.
  void KeepJournal();

 private:
  DatabaseError LastError() const;

  sqlite3* connection = nullptr;
};

std::string AsText(const Database::Value& value);

}  // namespace palvoro::platform
