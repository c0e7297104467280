#include "platform/sqlite/database.h"

#include <sqlite3.h>

#include <map>

#include "platform/owned.h"

namespace palvoro::platform {
namespace {

constexpr int kBusyMilliseconds = 2000;
// How often a statement from elsewhere is looked at: a look costs a clock reading, and a hundred steps of the
// SQLite machine take about a microsecond.
constexpr int kStepsBetweenLooks = 100;

// Limits that only our own statements must fit, and they are short and plain: three columns, a few
// parameters, no compound queries, functions of one or two arguments, no attached files.
constexpr std::pair<int, int> kPlainLimits[] = {
    {SQLITE_LIMIT_COLUMN, 8},
    {SQLITE_LIMIT_EXPR_DEPTH, 16},
    {SQLITE_LIMIT_COMPOUND_SELECT, 2},
    {SQLITE_LIMIT_VDBE_OP, 2000},
    {SQLITE_LIMIT_FUNCTION_ARG, 4},
    {SQLITE_LIMIT_ATTACHED, 0},
    {SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 64},
    {SQLITE_LIMIT_VARIABLE_NUMBER, 8},
    {SQLITE_LIMIT_TRIGGER_DEPTH, 1},
    {SQLITE_LIMIT_WORKER_THREADS, 0},
};

// What the file's schema could otherwise bring to bear on a statement of ours.
constexpr int kSwitchedOff[] = {SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_TRIGGER,
                                SQLITE_DBCONFIG_ENABLE_VIEW,    SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION,
                                SQLITE_DBCONFIG_DQS_DDL,        SQLITE_DBCONFIG_DQS_DML};

Database::Value Column(sqlite3_stmt* statement, int index) {
  if (sqlite3_column_type(statement, index) == SQLITE_INTEGER) return sqlite3_column_int(statement, index);
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
  return std::string(bytes, bytes + sqlite3_column_bytes(statement, index));
}

}  // namespace

// Statements are kept prepared, as preparing one takes several times as long as running it on a row. The game
// has a few dozen, so that when more have gathered the lot is let go.
struct Database::Prepared {
  static constexpr size_t kMostKept = 32;

  sqlite3_stmt* Get(sqlite3* connection, const char* sql) {
    if (const auto kept = statements.find(sql); kept != statements.end()) return kept->second.get();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK) return nullptr;
    if (statements.size() == kMostKept) statements.clear();
    statements.emplace(sql, statement);
    return statement;
  }

  std::map<std::string, Owned<sqlite3_stmt, sqlite3_finalize>, std::less<>> statements;
};

Database::Database(const std::filesystem::path& file, std::optional<Untrusted> untrusted)
    : untrusted(untrusted), prepared(std::make_unique<Prepared>()) {
  if (sqlite3_open(file.c_str(), &connection) != SQLITE_OK) {
    const DatabaseError error = LastError();
    sqlite3_close(connection);
    throw error;
  }
  sqlite3_busy_timeout(connection, kBusyMilliseconds);
  if (!untrusted) return;

  bool configured = sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) == SQLITE_OK;
  for (const int option : kSwitchedOff)
    configured = sqlite3_db_config(connection, option, 0, nullptr) == SQLITE_OK && configured;
  if (!configured) {
    sqlite3_close(connection);
    throw DatabaseError("this SQLite cannot be told to distrust a file", false);
  }
  for (const auto& [limit, value] : kPlainLimits) sqlite3_limit(connection, limit, value);
  sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, static_cast<int>(untrusted->longestValue));
  sqlite3_limit(connection, SQLITE_LIMIT_SQL_LENGTH, untrusted->longestStatement);
  sqlite3_progress_handler(connection, kStepsBetweenLooks, &Database::Progress, this);
  try {
    Run("PRAGMA cell_size_check = ON");
    Run("PRAGMA mmap_size = 0");
  } catch (const DatabaseError&) {
    prepared.reset();
    sqlite3_close(connection);
    throw;
  }
}

Database::~Database() {
  prepared.reset();  // a connection with statements left would not close
  sqlite3_close(connection);
}

int Database::Progress(void* opened) {
  auto& database = *static_cast<Database*>(opened);
  database.steps += kStepsBetweenLooks;
  if (database.steps > database.stepsAllowed) {
    database.stopped = Stop::Work;
  } else if (std::chrono::steady_clock::now() > database.deadline) {
    database.stopped = Stop::Time;
  }
  return database.stopped != Stop::No;
}

void Database::BeginOperation() {
  if (untrusted) deadline = std::chrono::steady_clock::now() + untrusted->longestOperation;
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> parameters) {
  return Run(untrusted ? untrusted->stepsAStatement : 0, sql, parameters);
}

std::vector<Database::Row> Database::Run(int64_t mostSteps, const char* sql,
                                         std::initializer_list<Value> parameters) {
  // Preparing may read the schema, which counts towards the statement's work.
  steps = 0;
  stepsAllowed = mostSteps;
  stopped = Stop::No;
  sqlite3_stmt* statement = prepared->Get(connection, sql);
  if (!statement) throw LastError();
  // Leaves it ready for the next run, holding no lock and no parameter of this one.
  const auto clear = [](sqlite3_stmt* used) {
    sqlite3_reset(used);
    sqlite3_clear_bindings(used);
  };
  const std::unique_ptr<sqlite3_stmt, decltype(clear)> reset(statement, clear);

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
  steps = 0;
  stepsAllowed = untrusted ? untrusted->stepsAStatement : 0;
  stopped = Stop::No;
  sqlite3_blob* blob = nullptr;
  const bool opened = sqlite3_blob_open(connection, "main", table, column, row, 0, &blob) == SQLITE_OK;
  const Owned<sqlite3_blob, sqlite3_blob_close> owner(blob);
  if (!opened) return std::nullopt;
  return static_cast<size_t>(sqlite3_blob_bytes(blob));
}

void Database::RollBack() {
  // Even when the time is up.
  deadline = std::chrono::steady_clock::time_point::max();
  steps = 0;
  stepsAllowed = untrusted ? untrusted->stepsAStatement : 0;
  sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::KeepJournal() { sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

DatabaseError Database::LastError() const {
  const int code = sqlite3_errcode(connection);
  if (code == SQLITE_INTERRUPT && stopped == Stop::Work)
    return {"a statement took more work than any of ours needs", false, true};
  if (code == SQLITE_INTERRUPT && stopped == Stop::Time) return {"it took longer than the game waits", false};
  // Our statements are fixed, so a plain error means that the tables are not the ones we made.
  return {sqlite3_errmsg(connection),
          code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR};
}

std::string AsText(const Database::Value& value) {
  const auto* text = std::get_if<std::string>(&value);
  return text ? *text : std::to_string(std::get<int>(value));
}

}  // namespace palvoro::platform
