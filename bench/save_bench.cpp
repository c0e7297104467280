// How long a save takes for a player who has finished all 300 stages in each of the three languages. It is
// made between two frames, and must take 10 ms or less, the write to the disk included.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "core/tables/table_manager.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "platform/null/null_device.h"
#include "platform/sqlite/sqlite_preferences.h"
#include "player/storage/save_text.h"
#include "player/user_data_manager.h"

namespace palvoro {
namespace {

constexpr int kStages = 300;

UserData FinishedRecord(E_PuzzleLanguage language) {
  UserData record{.nickname = EnumName(language), .curStage = kStages, .lastStage = kStages};
  record.skinDataList.emplace();
  for (int stage = 1; stage <= kStages; ++stage) {
    const DateTime day = DateTime(2026, 1, 1).AddSeconds(stage * 40'123.457);
    record.clearStageList.push_back(stage);
    record.missionClearStage.push_back(stage);
    record.stageClearBP[stage] = Rng().Range(10, 200);
    record.stageComboStar[stage] = Rng().Range(1, 4);
    record.coinStageWordIdx[stage] = -1;
    record.receivedGoldList[stage] = {{Rng().Range(0, 8), true}};
    record.stageClearTimeList.push_back({stage, fmt::format("{:02}", day.Day()), "MAR", "2026"});
    record.planetList[stage / 10] = {day, day};
  }
  return record;
}

void SaveThreeFinishedLanguages(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("palvoro-save-bench-{}", getpid());
  std::filesystem::create_directories(folder);
  {
    platform::Device device = platform::MakeNullDevice(platform::Paths::Inside(folder), {720, 1280});
    device.preferences = platform::OpenSqlitePreferences(folder / "preferences.db");
    Engine engine(device, 1);
    TableManager::LoadAll();

    TotalUserData container;
    for (const auto language :
         {E_PuzzleLanguage::English, E_PuzzleLanguage::Korean, E_PuzzleLanguage::French})
      container.info[EnumName(language)] = FinishedRecord(language);
    WriteStoredContainer(EncodeSaveText(ToJson(container)));
    SharedDataManager::Instance().Init();
    SharedDataManager::Instance().SetPuzzleLanguage(E_PuzzleLanguage::English);
    Player().Init();

    for (auto _ : state) {
      Player().SetAdOptionRate(Player().AdOptionRate() + 1);  // so that every save has something new to write
      Player().SaveUserData();
    }
    state.counters["json_kB"] = Player().FindRecentVersionData(false).size() / 1000.0;
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(SaveThreeFinishedLanguages)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace palvoro
