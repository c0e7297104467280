// The shared cloud file as a neighbour who can write it might leave it. Each file is made here with SQLite
// alone, as such a neighbour would.
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/shared_store.h"
#include "platform/sqlite/database.h"
#include "support/test_device.h"

namespace palvoro::platform {
namespace {

// A text a little longer than any the game reads, which the file's own SQL builds.
constexpr char kTooLong[] = "hex(zeroblob(2500000))";

struct Hostile {
  const char* what;
  std::vector<std::string> statements;
  const char* finding;  // what the log names
};

void PrintTo(const Hostile& hostile, std::ostream* out) { *out << hostile.what; }

class HostileFile : public testing::TestWithParam<Hostile> {
 protected:
  void Make(const std::vector<std::string>& statements) {
    Database maker(file);
    for (const std::string& statement : statements) maker.Run(statement.c_str());
  }

  const std::filesystem::path file = NewTempFolder() / "cloud.db";
};

// As the game makes it.
const std::string kOwnTable =
    "CREATE TABLE texts(folder TEXT, name TEXT, text TEXT, PRIMARY KEY(folder, name))";

const std::string kSave =
    "INSERT INTO texts VALUES ('/USERS/FACEBOOK/profile-ada', 'Version_10_Data', 'progress')";

// Each is refused before a statement of the game's touches what it made: the file is neither read nor
// written, and the log says what was found, once.
TEST_P(HostileFile, IsRefusedAndLeftAsItIs) {
  Make(GetParam().statements);
  const auto before = ReadFile(file).value();
  SharedStore store(file);
  testing::internal::CaptureStderr();
  EXPECT_EQ(store.Children({"users"}), std::nullopt);
  EXPECT_EQ(store.Children({"USERS", "FACEBOOK", "profile-ada"}), std::nullopt);
  EXPECT_FALSE(store.Set({"USERS", "FACEBOOK", "profile-ada", "SharedData"}, "shared"));
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadFile(file).value(), before);
  EXPECT_THAT(log, testing::HasSubstr(GetParam().finding));
  EXPECT_EQ(log.find("is not the game's cloud file"), log.rfind("is not the game's cloud file")) << log;
}

INSTANTIATE_TEST_SUITE_P(
    Attacks, HostileFile,
    testing::Values(
        Hostile{"a generated text column",
                {fmt::format("CREATE TABLE texts(folder TEXT, name TEXT, text TEXT GENERATED ALWAYS AS ({}), "
                             "PRIMARY KEY(folder, name))",
                             kTooLong),
                 "INSERT INTO texts(folder, name) VALUES ('/users', 'ann')"},
                "the table texts, made otherwise"},
        Hostile{"texts as a view with a rowid",
                {fmt::format("CREATE VIEW texts(rowid, folder, name, text) AS SELECT 1, '/users', 'ann', {}",
                             kTooLong)},
                "the view texts, made otherwise"},
        Hostile{"a table without rowids",
                {"CREATE TABLE texts(folder TEXT, name TEXT, text TEXT, rowid INTEGER, PRIMARY KEY(folder, "
                 "name)) "
                 "WITHOUT ROWID",
                 fmt::format("INSERT INTO texts VALUES ('/users', 'ann', {}, 1)", kTooLong)},
                "the table texts, made otherwise"},
        Hostile{"a trigger that adds rows on a write",
                {kOwnTable,
                 "CREATE TRIGGER grow AFTER INSERT ON texts BEGIN INSERT OR IGNORE INTO texts "
                 "VALUES ('/junk', new.name, zeroblob(100000)); END"},
                "the trigger grow"},
        Hostile{
            "a trigger that deletes the saves on a write",
            {kOwnTable, kSave,
             "CREATE TRIGGER wipe AFTER INSERT ON texts BEGIN DELETE FROM texts WHERE name LIKE 'Version%'; "
             "END"},
            "the trigger wipe"},
        Hostile{
            "an index over the texts", {kOwnTable, "CREATE INDEX byText ON texts(text)"}, "the index byText"},
        Hostile{"another table", {kOwnTable, "CREATE TABLE more(x)"}, "the table more"},
        Hostile{"the table without its key",
                {kOwnTable, "PRAGMA writable_schema = ON", "DELETE FROM sqlite_schema WHERE type = 'index'"},
                "without the index of its key"}),
    [](const auto& info) {
      std::string name;
      for (const char c : std::string(info.param.what))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      return name;
    });

// Views put into the schema by the thousand: the game reads no more of the schema than a few hundred times
// its own before it gives up, rather than parse them all (300,000 took minutes).
TEST_F(HostileFile, AHugeSchemaIsRefusedUnparsed) {
  Make({kOwnTable, "PRAGMA writable_schema = ON",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
        "INSERT INTO sqlite_schema SELECT 'view', 'v' || i, 'v' || i, 0, 'CREATE VIEW v' || i || ' AS SELECT "
        "1' "
        "FROM n"});
  SharedStore store(file);
  testing::internal::CaptureStderr();
  EXPECT_EQ(store.Children({"users"}), std::nullopt);
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::HasSubstr("a schema far larger than the game's"));
}

// A view whose query never ends stops the game nowhere: before the schema is looked at, nothing stops it. The
// read runs in a child process that an alarm ends, should it hang.
TEST_F(HostileFile, AnEndlessViewDoesNotHang) {
  Make(
      {"CREATE VIEW texts(rowid, folder, name, text) AS WITH RECURSIVE n(i) AS "
       "(SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i, '/users', 'n' || i, '' FROM n"});
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        alarm(20);
        SharedStore store(file);
        std::_Exit(store.Children({"users"}) ? 1 : 0);
      },
      testing::ExitedWithCode(0), "");
}

// A file with the game's own table is read as before. Names now count towards the 16 MB that one read may
// take: 17,000 rows with names of 1 kB come to 17 MB of names.
TEST_F(HostileFile, NamesCountTowardsWhatOneReadTakes) {
  Make({kOwnTable,
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 17000) "
        "INSERT INTO texts SELECT '/users', printf('%05d%.*c', i, 995, 'n'), 'x' FROM n"});
  SharedStore store(file);
  const auto children = store.Children({"users"}).value();
  size_t bytes = 0;
  for (const auto& [name, text] : children) bytes += name.size() + text.size();
  EXPECT_LE(bytes, 16u << 20);
  EXPECT_GT(children.size(), 16'000u);
  EXPECT_LT(children.size(), 17'000u);
}

// The second line of defence, should a schema pass that should not: a statement from elsewhere is stopped by
// its work, and a value it builds by its length, and the schema brings no view or trigger to bear.
TEST(UntrustedDatabase, StopsWhatOurStatementsNeverDo) {
  const auto file = NewTempFolder() / "elsewhere.db";
  Database(file).Run(
      "CREATE VIEW endless AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
      "SELECT i FROM n");
  Database(file).Run("CREATE VIEW one AS SELECT 1");
  Database(file).Run("CREATE TABLE t(x)");
  Database(file).Run("CREATE TRIGGER again AFTER INSERT ON t BEGIN INSERT INTO t VALUES (new.x + 1); END");
  using namespace std::chrono_literals;
  Database untrusted(file, Untrusted{.longestValue = 1 << 20,
                                     .longestStatement = 1000,
                                     .stepsAStatement = 1'000'000,
                                     .longestOperation = 10s});
  const auto fails = [&](const char* sql) {
    try {
      untrusted.Run(sql);
    } catch (const DatabaseError& error) {
      return std::string(error.what());
    }
    return std::string("nothing");
  };
  EXPECT_THAT(fails("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT count(*) FROM n"),
              testing::HasSubstr("more work"));
  EXPECT_THAT(fails("SELECT hex(zeroblob(1000000))"), testing::HasSubstr("too big"));
  EXPECT_THAT(fails("SELECT * FROM one"), testing::HasSubstr("prohibited"));
  EXPECT_THAT(fails("SELECT * FROM endless LIMIT 1"), testing::Not("nothing"));
  untrusted.Run("PRAGMA writable_schema = ON");
  EXPECT_THAT(fails("DELETE FROM sqlite_schema"), testing::HasSubstr("may not be modified"));
  untrusted.Run("INSERT INTO t VALUES (1)");
  EXPECT_EQ(untrusted.Run("SELECT count(*) FROM t").at(0).at(0), Database::Value(1));
}

}  // namespace
}  // namespace palvoro::platform
