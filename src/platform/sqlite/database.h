// An open SQLite file. Values reach a statement only as parameters.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace palvoro::platform {

struct DatabaseError : std::runtime_error {
  DatabaseError(const std::string& message, bool damaged, bool overworked = false)
      : runtime_error(message), damaged(damaged), overworked(overworked) {}

  bool damaged;     // the file's content is at fault, rather than the disk or its permissions
  bool overworked;  // a statement was stopped for taking more steps than it was allowed
};

// What a file that anyone may have written can cost. The schema is parsed within these bounds as well, so a
// schema stuffed with entries is cut short before it is all read.
struct Untrusted {
  int64_t longestValue;     // bytes of one text, blob or row
  int longestStatement;     // bytes of one statement, the schema's own included
  int64_t stepsAStatement;  // of the SQLite machine, for one statement and the schema it reads
  std::chrono::milliseconds longestOperation;  // from one BeginOperation on
};

// Every failure is a DatabaseError.
class Database {
 public:
  using Value = std::variant<int, std::string>;
  using Row = std::vector<Value>;

  // A file from elsewhere is opened as SQLite advises for one: no triggers, views or functions that its
  // schema could bring to bear, no writing of the schema, no memory mapping, every cell's size checked, and
  // limits on values, statements and the work a statement may do.
  explicit Database(const std::filesystem::path& file, std::optional<Untrusted> untrusted = std::nullopt);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  std::vector<Row> Run(const char* sql, std::initializer_list<Value> parameters = {});
  // With fewer steps allowed than the file's other statements, for a file from elsewhere.
  std::vector<Row> Run(int64_t mostSteps, const char* sql, std::initializer_list<Value> parameters = {});
  // The statements that follow may run for the file's longest operation, together, from now on.
  void BeginOperation();
  // How many bytes a text or blob in one row takes, read from the row's header without reading the value.
  // Nothing for a value of another kind, which is small, or for a row that is not there.
  std::optional<size_t> StoredSize(const char* table, const char* column, int64_t row);
  // Ends a transaction that a failure may have left open.
  void RollBack();
  // Closing will leave the file and its journal as they are.
  void KeepJournal();

 private:
  struct Prepared;

  static int Progress(void* opened);
  DatabaseError LastError() const;

  sqlite3* connection = nullptr;
  std::optional<Untrusted> untrusted;
  std::unique_ptr<Prepared> prepared;
  int64_t steps = 0;  // of the statement that runs
  int64_t stepsAllowed = 0;
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
  enum class Stop { No, Work, Time } stopped = Stop::No;  // why the progress handler stopped the statement
};

std::string AsText(const Database::Value& value);

}  // namespace palvoro::platform
