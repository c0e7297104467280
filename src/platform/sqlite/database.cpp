#include "platform/sqlite/database.h"

#include <sqlite3.h>

#include "platform/owned.h"

namespace palvoro::platform {
namespace {

constexpr int kBusyMilliseconds = 2000;

Database::Value Column(sqlite3_stmt* statement, int index) {
  if (sqlite3_column_type(statement, index) == SQLITE_INTEGER) return sqlite3_column_int(statement, index);
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
  return std::string(bytes, bytes + sqlite3_column_bytes(statement, index));
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
  if (sqlite3_open(file.c_str(), &connection) != SQLITE_OK) {
    const DatabaseError error = LastError();
    sqlite3_close(connection);
    throw error;
  }
  sqlite3_busy_timeout(connection, kBusyMilliseconds);
}

Database::~Database() { sqlite3_close(connection); }

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> parameters) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK) throw LastError();
  const Owned<sqlite3_stmt, sqlite3_finalize> owner(statement);

  for (int index = 1; const Value& value : parameters) {
    const auto* text = std::get_if<std::string>(&value);
    const int bound =
        text ? sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8)
             : sqlite3_bind_int(statement, index, std::get<int>(value));
    if (bound != SQLITE_OK) throw LastError();
    ++index;
  }

  std::vector<Row> rows;
  int result;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int i = 0; i < sqlite3_column_count(statement); ++i) row.push_back(Column(statement, i));
  }
  if (result != SQLITE_DONE) throw LastError();
  return rows;
}

std::optional<size_t> Database::StoredSize(const char* table, const char* column, int64_t row) {
  sqlite3_blob* blob = nullptr;
  const bool opened = sqlite3_blob_open(connection, "main", table, column, row, 0, &blob) == SQLITE_OK;
  const Owned<sqlite3_blob, sqlite3_blob_close> owner(blob);
  if (!opened) return std::nullopt;
  return static_cast<size_t>(sqlite3_blob_bytes(blob));
}

void Database::RollBack() { sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr); }

void Database::KeepJournal() { sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

DatabaseError Database::LastError() const {
  // Our statements are fixed, so a plain error means that the tables are not the ones we made.
  const int code = sqlite3_errcode(connection);
  return {sqlite3_errmsg(connection),
          code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR};
}

std::string AsText(const Database::Value& value) {
  const auto* text = std::get_if<std::string>(&value);
  return text ? *text : std::to_string(std::get<int>(value));
}

}  // namespace palvoro::platform
