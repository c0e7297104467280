/*
 * Runs two SQLite-backed stores against real files through restarts, a killed writer, refused
 * writes and damage. Preferences keep their values in memory too: a failed write returns false,
 * stays readable and goes out with a later one, and a damaged file is moved aside for a fresh one.
 * SharedStore instead reports failure and leaves a damaged file as it is. Tests reopen the file,
 * or query it directly, to tell what reached the disk from what is only in memory.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "platform/data_folder.h"
#include "platform/error.h"
#include "platform/shared_store.h"
#include "platform/sqlite/database.h"
#include "support/test_device.h"

namespace palvoro::platform {
namespace {

class PreferencesFile : public testing::Test {
 protected:
  // The DataFolder lasts only for this expression. A folder admits one at a time, so this lets a
  // test call Open again while earlier Preferences are still in use.
  std::unique_ptr<Preferences> Open() {
    return DataFolder(folder).OpenPreferences([this](const std::string&) { ++troubles; });
  }

  int troubles = 0;
  const std::filesystem::path folder = NewTempFolder();
  const std::filesystem::path file = folder / "preferences.db";
};

TEST_F(PreferencesFile, ValuesKeepTheirTypeAcrossRuns) {
  // The length is given because the text holds a zero byte, where a plain C string would end.
  const std::string awkward("'); DROP TABLE preferences; \0 한", 32);
  {
    const auto preferences = Open();
    preferences->SetInt("number", -7);
    preferences->SetString("digits", "007");
    preferences->SetString("empty", "");
    preferences->SetString(awkward, awkward);
    preferences->SetInt("gone", 1);
    preferences->Remove("gone");
  }
  const auto preferences = Open();
  EXPECT_EQ(preferences->GetInt("number"), -7);
  EXPECT_EQ(preferences->GetString("digits"), "007");
  EXPECT_EQ(preferences->GetInt("digits"), std::nullopt);
  EXPECT_EQ(preferences->GetString("empty"), "");
  EXPECT_EQ(preferences->GetString(awkward), awkward);
  EXPECT_FALSE(preferences->Has("gone"));
}

TEST_F(PreferencesFile, AKilledWriterLosesNoWriteThatHadReturned) {
  constexpr int kWritesBeforeKill = 50;
  const auto save = [](int number) { return std::string(20'000, static_cast<char>('a' + number % 26)); };
  int confirmations[2];
  ASSERT_EQ(pipe(confirmations), 0);
  const pid_t writer = fork();
  if (writer == 0) {
    const auto preferences = Open();
    for (int i = 1; preferences->SetString("save", save(i)) && preferences->SetInt("count", i); ++i) {
      if (write(confirmations[1], &i, sizeof i) < 0) break;
    }
    // Keeps the child from going on into the rest of the test or running exit handlers copied from
    // the parent.
    _exit(1);
  }
  // With its own write end open, the parent's read would wait forever after the writer's death
  // instead of returning 0.
  close(confirmations[1]);
  int confirmed = 0;
  while (read(confirmations[0], &confirmed, sizeof confirmed) > 0) {
    // The writer may get further before the signal lands, so the loop drains the pipe and
    // confirmed can pass 50.
    if (confirmed == kWritesBeforeKill) kill(writer, SIGKILL);
  }
  waitpid(writer, nullptr, 0);
  close(confirmations[0]);
  ASSERT_GE(confirmed, kWritesBeforeKill);

  const auto preferences = Open();
  const int count = preferences->GetInt("count").value_or(0);
  // A number is sent only after both its writes returned, so count cannot lag behind it. Killed
  // between the two writes of round 51, the file holds count 50 and save(51).
  EXPECT_GE(count, confirmed);
  EXPECT_TRUE(preferences->GetString("save") == save(count) ||
              preferences->GetString("save") == save(count + 1));
}

TEST_F(PreferencesFile, AWriteRefusedByAFullDiskGoesOutWithTheNext) {
  auto preferences = Open();
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full{0, usual.rlim_max};
  // Writing past the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
  // write fail with an error. So it is ignored before the limit drops and restored after the limit
  // is back. The hard limit stays put, or the soft one could not be raised again without
  // privileges.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const bool written = preferences->SetInt("gold", 120);
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(written);
  EXPECT_EQ(troubles, 1);
  EXPECT_EQ(preferences->GetInt("gold"), 120);
  EXPECT_TRUE(preferences->SetInt("stage", 2));
  EXPECT_EQ(Open()->GetInt("gold"), 120);
}

TEST_F(PreferencesFile, ABatchReachesTheFileWholeOrNotAtAll) {
  const auto preferences = Open();
  preferences->SetInt("gold", 0);
  // Opens the file anew on each call, so it sees what was written, not what preferences holds in
  // memory.
  const auto stored = [this](const char* key) {
    const auto rows = Database(file).Run("SELECT value FROM preferences WHERE key = ?", {key});
    return rows.empty() ? std::string("none") : AsText(rows[0][0]);
  };
  // The second write of the two fails, as a kill between them would leave it.
  Database(file).Run(
      "CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN NEW.key = 'progress' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  {
    Preferences::Batch together(*preferences);
    // Inside a batch a write returns true before it is in the file; the trigger's refusal only
    // shows at End.
    EXPECT_TRUE(preferences->SetInt("gold", 30));
    EXPECT_TRUE(preferences->SetString("progress", "stage 6"));
    EXPECT_EQ(stored("gold"), "0") << "held back until the batch ends";
    EXPECT_FALSE(together.End());
  }
  EXPECT_EQ(std::pair(stored("gold"), stored("progress")), std::pair(std::string("0"), std::string("none")));

  Database(file).Run("DROP TRIGGER refuse");
  {
    // End is not called here: the destructors finish the batches, inner first, and the refused
    // gold and progress go out along with stage.
    const Preferences::Batch outer(*preferences);
    const Preferences::Batch inner(*preferences);
    preferences->SetInt("stage", 6);
  }
  EXPECT_EQ(std::pair(stored("gold"), stored("progress")),
            std::pair(std::string("30"), std::string("stage 6")));
  EXPECT_EQ(stored("stage"), "6");
}

TEST_F(PreferencesFile, EachDamagedFileIsSetAsideUnderANameOfItsOwn) {
  Open()->SetString("save", std::string(50'000, 'x'));
  // One file is cut short with its beginning intact, the other is no database from its first byte.
  // The 50,000 characters above leave more than 10,000 bytes to cut.
  const std::string damages[] = {ReadFile(file)->substr(0, 10'000), std::string(5'000, '?')};
  for (const std::string& damage : damages) {
    WriteFile(file, damage);
    const auto preferences = Open();
    EXPECT_FALSE(preferences->Has("save"));
    EXPECT_TRUE(preferences->SetInt("stage", 1));
  }
  EXPECT_EQ(ReadFile(folder / "preferences.db.damaged-1"), damages[0]);
  EXPECT_EQ(ReadFile(folder / "preferences.db.damaged-2"), damages[1]);
  EXPECT_EQ(troubles, 2);
}

TEST_F(PreferencesFile, AFolderServesOneGameAtATime) {
  {
    const DataFolder first(folder);
    EXPECT_THROW(DataFolder{folder}, DeviceError);
  }
  EXPECT_NO_THROW(DataFolder{folder});
}

TEST(SharedStore, TwoUsersSeeEachOthersTextsAndNamesCannotClimb) {
  const auto file = NewTempFolder() / "new/cloud.db";
  SharedStore one(file);
  SharedStore other(file);
  ASSERT_TRUE(one.Set({"users", "ann", "save"}, "old"));
  ASSERT_TRUE(other.Set({"users", "ann", "save"}, "123"));
  // A slash inside a name must not act as a separator: the write succeeds, but stays apart from
  // the save under users and ann.
  ASSERT_TRUE(other.Set({"users/ann", "save"}, "forged"));
  EXPECT_EQ(one.Children({"users", "ann"}), (std::map<std::string, std::string>{{"save", "123"}}));
  EXPECT_TRUE(one.Children({"users", "bob"}).value().empty());
}

TEST(SharedStore, TextsTooLongForAnyRecordArePassedOver) {
  const auto file = NewTempFolder() / "cloud.db";
  SharedStore store(file);
  // 4,194,304 bytes is the longest text read back. Set also accepts bob's one byte more and the
  // 2,000-byte name, but Children leaves both out.
  const std::string longest(4 << 20, 's');
  for (const char* name : {"ann", "dan", "eve", "fay", "gus"})
    ASSERT_TRUE(store.Set({"users", name}, longest));
  ASSERT_TRUE(store.Set({"users", "bob"}, longest + "!"));
  ASSERT_TRUE(store.Set({"users", std::string(2'000, 'n')}, "x"));
  Database(file).Run("INSERT INTO texts VALUES ('/users', 'cy', NULL)");
  const auto children = store.Children({"users"}).value();
  std::vector<std::string> names;
  for (const auto& [name, text] : children) names.push_back(name);
  // No more than 16 MB in one read, names counted: the fourth text of 4 MB would pass it by its name.
  EXPECT_THAT(names, testing::ElementsAre("ann", "cy", "dan", "eve"));
  EXPECT_EQ(children.at("cy"), "");
}

TEST(SharedStore, ADamagedFileFailsRatherThanReadingAsEmpty) {
  const auto file = NewTempFolder() / "cloud.db";
  const std::string damage(5'000, '?');
  WriteFile(file, damage);
  SharedStore store(file);
  EXPECT_EQ(store.Children({"users"}), std::nullopt);
  EXPECT_FALSE(store.Set({"users", "ann"}, "save"));
  EXPECT_EQ(ReadFile(file), damage);
}

}  // namespace
}  // namespace palvoro::platform
