// The game started on data tables damaged at random, and played by random input for a while: it must not
// crash or hang, a table that cannot be read must say which file and line, and the player's save must come
// through whole once the tables are sound again.
//
// PALVORO_SOAK_SEED is the first round's seed, PALVORO_SOAK_ROUNDS their number and PALVORO_SOAK_INPUTS the
// inputs of each.
#include <fmt/core.h>

#include <random>

#include "core/tables/table_manager.h"
#include "engine/base/strings.h"
#include "engine/ui/inspect.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "player/storage/save_text.h"
#include "player/user_data_manager.h"
#include "soak/soak.h"

namespace palvoro {
namespace {

namespace fs = std::filesystem;

constexpr int kStage = 20;
constexpr char kEnglishSaveKey[] = "Version_10_DataTotalUserData";
constexpr int kMostTablesDamaged = 3;
// Values that a table still reads, but that no one wrote into it.
const std::string kOddNumbers[] = {"-1", "0", "1", "2", "99999", "2147483647", "-2147483648"};
const std::string kOddTexts[] = {"", "x", "1.5", "한", ",,", "0,0,", "\\n", "{0}{1}", "[ff0000]"};

class MutatedTables : public Soak {
 protected:
  int Roll(int below) { return std::uniform_int_distribution(0, below - 1)(random); }
  template <class T, size_t N>
  const T& Pick(const T (&options)[N]) {
    return options[Roll(N)];
  }

  // One change to a sheet, most often one that leaves it readable.
  std::string Mutate(std::string text) {
    std::vector<std::string> lines = Split(text, '\n');
    if (lines.size() < 2 || Roll(10) == 0) {
      if (!text.empty()) text[Roll(static_cast<int>(text.size()))] ^= static_cast<char>(1 << Roll(8));
      return text;
    }
    const size_t line = 1 + Roll(static_cast<int>(lines.size()) - 1);
    switch (Roll(10)) {
      case 0: lines.erase(lines.begin() + line); break;
      case 1: lines.insert(lines.begin() + line, lines[Roll(static_cast<int>(lines.size()))]); break;
      case 2: std::swap(lines[line], lines[Roll(static_cast<int>(lines.size()))]); break;
      case 3: lines.resize(line); break;
      default: {
        std::vector<std::string> cells = Split(lines[line], '\t');
        std::string& cell = cells[Roll(static_cast<int>(cells.size()))];
        cell = Roll(3) ? Pick(kOddNumbers) : Pick(kOddTexts);
        lines[line] = Join(cells, "\t");
      }
    }
    return Join(lines, "\n");
  }

  // Damages a few tables in place of the ones the game has just read, before anything has used them.
  void DamageTables() {
    const fs::path own = Device().paths.assets / "tables", damaged = NewTempFolder();
    std::vector<fs::path> sheets;
    for (const auto& sheet : fs::directory_iterator(own)) sheets.push_back(sheet.path());
    std::ranges::sort(sheets);
    for (int count = 1 + Roll(kMostTablesDamaged); count > 0; --count) {
      const fs::path& sheet = sheets[Roll(static_cast<int>(sheets.size()))];
      const std::string table = sheet.filename().string().substr(0, sheet.filename().string().find('.'));
      for (const fs::path& other : sheets)
        if (other.filename().string().starts_with(table + "."))
          fs::copy_file(other, damaged / other.filename(), fs::copy_options::skip_existing);
      platform::WriteFile(damaged / sheet.filename(),
                          Mutate(platform::ReadFile(damaged / sheet.filename()).value()));
      Note(fmt::format("damaged {}", sheet.filename().string()));
      const auto error = TableManager::Load(*ParseEnum<ScriptableList>(table), damaged);
      if (error) {
        Note(*error);
        EXPECT_THAT(*error, testing::ContainsRegex(table + R"(\.[^:]+:[0-9]+: )")) << trail;
      }
    }
  }

  void StartDamaged() {
    Start();
    Game().Frame();  // in which the title reads the tables
    ASSERT_TRUE(TableManager::Finished());
    DamageTables();
  }

  void MakeAnInput() {
    const int roll = Roll(100);
    if (roll < 45) {
      const std::vector<ButtonInfo> buttons = ReachableButtons();
      if (buttons.empty()) return Wait(0.5);
      const ButtonInfo& button = buttons[Roll(static_cast<int>(buttons.size()))];
      Note("tap " + button.action);
      Game().Tap(button.point);
    } else if (roll < 65) {
      if (CanDragAnAnswer()) Note("answer " + DragAnAnswer());
    } else if (roll < 75) {
      Note("back");
      Back();
    } else if (roll < 85) {
      const Vec2 point{static_cast<float>(Roll(720)), static_cast<float>(Roll(1280))};
      Game().Tap(point);
    } else {
      Wait(0.1 * Roll(30));
    }
    Wait(0.3);
  }

  void Note(const std::string& what) { trail += "\n  " + what; }

  std::mt19937 random;
  std::string trail;
};

TEST_F(MutatedTables, NeitherCrashNorHangAndLoseNoProgress) {
  const int first = Knob("SEED", 1), rounds = Knob("ROUNDS", 3), inputs = Knob("INPUTS", 60);
  for (int seed = first; seed < first + rounds; ++seed) {
    fmt::print("Seed {}\n", seed);
    std::fflush(stdout);
    random.seed(seed);
    trail.clear();
    options.dataDir = NewTempFolder();
    options.seed = seed;
    PrepareSave(kStage, [] { Player().AddItemType(E_ItemType::Gold, 500, true, false); });
    try {
      StartDamaged();
      for (int made = 0; made < inputs; ++made) {
        MakeAnInput();
        if (Game().HasQuit()) StartDamaged();
      }
    } catch (const std::exception& failure) {
      ADD_FAILURE() << "Seed " << seed << ": " << failure.what() << "\ninputs:" << trail;
    }
    TakeMissingReports();  // damaged tables may well name pictures and captions that do not exist
    Quit();

    // The player may have chosen another puzzle language on the way, so the English record is read.
    Start();
    WaitUntil([] { return Player().CurrentRecord() != nullptr; }, "the save to load");
    const auto stored =
        ParseContainer(DecodeSaveText(Device().preferences->GetString(kEnglishSaveKey).value_or("")));
    const UserData* english = stored.record ? stored.record->info.Find("English") : nullptr;
    ASSERT_TRUE(english) << "Seed " << seed << trail;
    for (int stage = 1; stage < kStage; ++stage)
      EXPECT_TRUE(std::ranges::count(english->clearStageList, stage))
          << "Seed " << seed << ", stage " << stage << trail;
    Kill();
  }
}

}  // namespace
}  // namespace palvoro
