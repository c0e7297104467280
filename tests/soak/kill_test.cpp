// The real game, killed at random moments of play: each next start must have everything that was saved
// before the kill, and nothing damaged. The game runs as its headless driver, in a process of its own, on one
// data folder from the first kill to the last.
//
// A kill that falls between a stage's last word and its result leaves the stage cleared and the furthest one,
// with no stars recorded: the next start pays what that first clear owes, the stamp's gold among it, and only
// that start does.
//
// PALVORO_SOAK_SEED fixes the moments and the play, PALVORO_SOAK_KILLS says how many. A failure tells the
// seed, the kill and the last lines of the game's log.
#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/core.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "core/common.h"
#include "core/data/njson.h"
#include "core/tables/stage_tables.h"
#include "core/tables/table_manager.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "platform/files.h"
#include "platform/sqlite/database.h"
#include "player/storage/save_text.h"
#include "soak/soak.h"

namespace palvoro {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

constexpr char kProgressKey[] = "Version_10_DataTotalUserData";
constexpr char kSharedKey[] = "SharedData";
constexpr int kMostRepliedSeconds = 120;
constexpr int kMostStepsBeforeAKill = 60;
// Within this, a kill falls anywhere in the work of the command before it.
constexpr int kMostKillDelayMilliseconds = 60;
// About as long as the game takes to reach its lobby.
constexpr int kMostStartMilliseconds = 1500;
// More than any run between two kills takes of game time, so that each start is later than the last.
constexpr int kHoursBetweenStarts = 3;
constexpr std::chrono::sys_seconds kFirstStart{std::chrono::seconds(1'772'859'600)};  // 2026-03-07T05:00:00Z
constexpr std::string_view kForwards[] = {
    "OnClickAgreeAll", "OnClickCloseAd", "OnClickSkipAd",       "OnClick_ProcessNext", "OnClickNextStage",
    "OnClickLevel",    "OnClickOK",      "OnClickTutoSceneBtn", "OnClickAnyWhere",     "OnClickOneBtn"};

// The game as a child process that reads commands and answers each with a line.
class GameProcess {
 public:
  GameProcess(const fs::path& program, const std::vector<std::string>& arguments, const fs::path& log) {
    int input[2], output[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0600);
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    commands = input[1];
    replies = output[0];
    if (spawned != 0) throw std::runtime_error("the game could not be started");
  }
  ~GameProcess() {
    close(commands);
    close(replies);
    if (pid > 0) Kill();
  }

  void Send(const std::string& command) {
    const std::string line = command + "\n";
    if (write(commands, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
      throw std::runtime_error("the game stopped reading at " + command);
  }

  // The answer to a command, or nothing if the game has ended.
  std::optional<Json> Ask(const std::string& command) {
    Send(command);
    size_t end;
    while ((end = pending.find('\n')) == std::string::npos) {
      pollfd ready{.fd = replies, .events = POLLIN};
      if (poll(&ready, 1, kMostRepliedSeconds * 1000) <= 0)
        throw std::runtime_error("no answer to " + command + " in time");
      char bytes[4096];
      const ssize_t read = ::read(replies, bytes, sizeof bytes);
      if (read <= 0) return std::nullopt;
      pending.append(bytes, read);
    }
    const std::string line = pending.substr(0, end);
    pending.erase(0, end + 1);
    return Json::parse(line);
  }

  void Kill() {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = 0;
  }

 private:
  pid_t pid = 0;
  int commands = -1, replies = -1;
  std::string pending;
};

// What the save on the disk holds of the player's way through the stages.
struct Progress {
  bool intact = false;
  int lastStage = 0;
  size_t cleared = 0;
  std::string texts;  // both stored texts, to see a save happen
  std::string kept;   // what a start must not change: the points and the words found on a stage
  int gold = 0;
  int owedGold = 0;  // the stamp of a first clear that was cut short, which the next start pays

  auto Reach() const { return std::pair(lastStage, cleared); }
};

class Kills : public Soak {
 protected:
  void SetUp() override {
    PrepareSave();
    // For reading the saves; the game itself runs elsewhere.
    engine.emplace(device, 1);
    TableManager::LoadAll();
  }

  std::string Stored(platform::Database& database, const char* key) {
    const auto rows = database.Run("SELECT value FROM preferences WHERE key = ?", {key});
    return rows.empty() ? "" : platform::AsText(rows[0][0]);
  }

  Progress ReadSave() {
    platform::Database database(options.dataDir / "preferences.db");
    const std::string progress = Stored(database, kProgressKey), shared = Stored(database, kSharedKey);
    backups = platform::AsText(
        database.Run("SELECT count(*) FROM preferences WHERE key LIKE '%Backup%'").at(0).at(0));
    Progress read{.texts = progress + shared};
    const auto container = ParseContainer(DecodeSaveText(progress));
    const auto sharedData = ParseSharedData(DecodeSaveText(shared));
    read.intact = container.intact && sharedData.intact;
    if (!container.record) return read;
    if (const UserData* english = container.record->info.Find("English")) {
      read.lastStage = english->lastStage;
      read.cleared = english->clearStageList.size();
      UserData::PerStage<std::string> found = english->correctAnswerList;
      found.erase(QFCommon::DAILY_PUZZLE_KEY);  // which the day's turn may clear
      read.kept = NJson::Encode(english->stageClearBP) + NJson::Encode(found);
      read.owedGold = OwedStampGold(*english);
    }
    if (sharedData.record) read.gold = sharedData.record->gold;
    return read;
  }

  // The result records the stage's stars as it pays the stamp, which a stage in its group's row has.
  static int OwedStampGold(const UserData& record) {
    const int furthest = record.lastStage;
    const StageRow* stage = DT_KX_StageList::GetStageTableStageInfoData(furthest);
    const bool cutShort =
        std::ranges::count(record.clearStageList, furthest) > 0 && !record.stageComboStar.contains(furthest);
    if (!stage || !cutShort || stage->sub_order_idx == 0 || stage->rwd_type != E_ItemType::Gold) return 0;
    return std::max(stage->rwd_value, 0);
  }

  std::unique_ptr<GameProcess> Launch(int start) {
    const std::chrono::sys_seconds now = kFirstStart + std::chrono::hours(kHoursBetweenStarts * start);
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "palvoro-drive";
    return std::make_unique<GameProcess>(
        program,
        std::vector<std::string>{"--data-dir", options.dataDir.string(), "--size", "720x1280", "--seed",
                                 std::to_string(seed * 1000 + start), "--now",
                                 fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", now)},
        log);
  }

  // One of the things a player does, in the commands that make it.
  std::vector<std::string> NextMove(GameProcess& game) {
    const int roll = Roll(100);
    if (roll < 8) return {"pause", fmt::format("wait {}", Roll(3600)), "resume"};
    if (roll < 12) return {"back"};
    if (roll < 20) return {fmt::format("wait {}", 0.1 * Roll(30))};
    const auto board = game.Ask("board");
    if (!board) return {};
    if ((*board)["ready"] == true)
      if (auto line = AnswerLine(*board)) return {*line};
    const auto ui = game.Ask("ui");
    if (!ui) return {};
    for (const std::string_view wanted : kForwards)
      for (const Json& button : (*ui)["buttons"])
        if (button["action"] == wanted)
          return {fmt::format("tap {} {}", button["x"].get<double>(), button["y"].get<double>())};
    return {"wait 0.5"};
  }

  // A drag along a straight line of tiles that spells an answer.
  static std::optional<std::string> AnswerLine(const Json& board) {
    std::map<std::pair<int, int>, const Json*> tiles;
    for (const Json& tile : board["tiles"]) tiles[{tile["row"], tile["col"]}] = &tile;
    for (const Json& answer : board["unfound"]) {
      const std::string wanted = ToUpper(answer.get<std::string>());
      for (const auto& [cell, first] : tiles) {
        for (const auto& [up, right] : {std::pair(0, 1), {0, -1}, {1, 0}, {-1, 0}}) {
          std::string spelt;
          for (auto at = cell; tiles.contains(at); at = {at.first + up, at.second + right}) {
            const Json& last = *tiles[at];
            spelt += ToUpper(last["letter"].get<std::string>());
            if (spelt == wanted)
              return fmt::format("drag {} {} {} {}", (*first)["x"].get<double>(), (*first)["y"].get<double>(),
                                 last["x"].get<double>(), last["y"].get<double>());
            if (!wanted.starts_with(spelt)) break;
          }
        }
      }
    }
    return std::nullopt;
  }

  int Roll(int below) { return std::uniform_int_distribution(0, below - 1)(random); }

  std::string Trouble(int kill) const {
    const std::string text = platform::ReadFile(log).value_or("");
    return fmt::format("Seed {}, kill {}. The game's log ends:\n{}", seed, kill,
                       text.substr(text.size() > 3000 ? text.size() - 3000 : 0));
  }

  const int seed = Knob("SEED", 1);
  std::mt19937 random{static_cast<uint32_t>(seed)};
  const fs::path log = NewTempFolder() / "game.log";
  std::string backups;
  platform::Device device = MakeTestDevice();
  std::optional<Engine> engine;
};

TEST_F(Kills, EachStartHasWhatWasSavedBeforeTheKill) {
  fmt::print("Seed {}\n", seed);
  std::fflush(stdout);
  const int kills = Knob("KILLS", 6);
  Progress lastSeen = ReadSave();
  ASSERT_TRUE(lastSeen.intact);
  int saves = 0, stampsPaid = 0;

  for (int kill = 1; kill <= kills; ++kill) {
    auto game = Launch(kill);
    if (Roll(4) == 0) {
      // While it loads the save and shows the title, which may save too.
      game->Send("wait 2");
      std::this_thread::sleep_for(std::chrono::milliseconds(Roll(kMostStartMilliseconds)));
      game->Kill();
      const Progress left = ReadSave();
      ASSERT_TRUE(left.intact) << "a kill at the start damaged the save. " << Trouble(kill);
      ASSERT_EQ(backups, "0") << Trouble(kill);
      ASSERT_GE(left.Reach(), lastSeen.Reach()) << "a kill at the start lost progress. " << Trouble(kill);
      continue;
    }
    const auto started = game->Ask("wait 2");
    ASSERT_TRUE(started && (*started)["ok"] == true) << Trouble(kill);
    const Progress loaded = ReadSave();
    ASSERT_EQ(backups, "0") << "a save was found damaged. " << Trouble(kill);
    ASSERT_GE(loaded.Reach(), lastSeen.Reach()) << "progress was lost. " << Trouble(kill);
    ASSERT_EQ(loaded.kept, lastSeen.kept) << "the start changed what was saved. " << Trouble(kill);
    ASSERT_EQ(loaded.gold, lastSeen.gold + lastSeen.owedGold)
        << (lastSeen.owedGold > 0 ? "the start did not pay a stamp once. " : "the start changed the gold. ")
        << Trouble(kill);
    ASSERT_EQ(loaded.owedGold, 0) << "the start left a stamp unpaid. " << Trouble(kill);
    stampsPaid += lastSeen.owedGold > 0;
    lastSeen = loaded;

    const int steps = 1 + Roll(kMostStepsBeforeAKill);
    bool ended = false;
    for (int step = 0; step < steps && !ended; ++step) {
      for (const std::string& command : NextMove(*game)) {
        if (!game->Ask(command)) {
          ended = true;  // the player chose to leave the game
          break;
        }
      }
      const Progress now = ReadSave();
      ASSERT_TRUE(now.intact) << Trouble(kill);
      ASSERT_GE(now.Reach(), lastSeen.Reach()) << Trouble(kill);
      saves += now.texts != lastSeen.texts;
      lastSeen = now;
    }
    if (!ended) {
      // Into the middle of whatever a move sets off, saving included.
      game->Send(Roll(2) ? "pause" : fmt::format("wait {}", 1 + Roll(3)));
      std::this_thread::sleep_for(std::chrono::milliseconds(Roll(kMostKillDelayMilliseconds)));
    }
    game->Kill();

    const Progress left = ReadSave();
    ASSERT_TRUE(left.intact) << "the kill damaged the save. " << Trouble(kill);
    ASSERT_GE(left.Reach(), lastSeen.Reach()) << Trouble(kill);
    lastSeen = left;
  }

  auto game = Launch(kills + 1);
  ASSERT_TRUE(game->Ask("wait 2")) << Trouble(kills + 1);
  const Progress last = ReadSave();
  EXPECT_EQ(backups, "0") << Trouble(kills + 1);
  EXPECT_GE(last.Reach(), lastSeen.Reach()) << Trouble(kills + 1);
  EXPECT_GT(saves, 0) << "the play saved nothing, so the kills proved nothing";
  EXPECT_EQ(last.gold, lastSeen.gold + lastSeen.owedGold) << Trouble(kills + 1);
  EXPECT_EQ(last.owedGold, 0) << Trouble(kills + 1);
  fmt::print(
      "{} kills, {} saves and {} stamps paid at a start seen; the player is at stage {} with {} cleared\n",
      kills, saves, stampsPaid, last.lastStage, last.cleared);
}

}  // namespace
}  // namespace palvoro
