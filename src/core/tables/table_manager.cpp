/*
 * Loads the tables in turn, each into a slot of its own, and reads number settings that remote
 * ones may override. CallTableData starts a routine that waits for the end of a frame and then
 * runs LoadAll, which calls Load for each ScriptableList value. Load picks the registrar by the
 * value's position. A table that fails with a TableError is logged, and the rest still load.
 */
#include "core/tables/table_manager.h"

#include "core/tables/bonus_tables.h"
#include "core/tables/caption_table.h"
#include "core/tables/daily_puzzle_tables.h"
#include "core/tables/guidance_tables.h"
#include "core/tables/loaded_table.h"
#include "core/tables/progress_tables.h"
#include "core/tables/reward_tables.h"
#include "core/tables/shop_table.h"
#include "core/tables/skin_table.h"
#include "core/tables/sound_table.h"
#include "core/tables/stage_tables.h"
#include "core/tables/theme_table.h"
#include "engine/runtime.h"
#include "engine/scene/component.h"
#include "platform/device.h"
#include "platform/log.h"
#include "services/game_service_manager.h"

namespace palvoro {
namespace {

// A table is registered whole or not at all.
template <class Table>
void Register(const std::string& name, const std::filesystem::path& folder) {
  auto& slot = PerRun<TableSlot<Table>>();
  // Emptied before the read, so if Read throws, the slot holds a blank table under its name and
  // not the rows of an earlier load.
  slot = {.table = Table(), .name = name};
  Table table;
  table.Read(TableFolder(folder, name));
  // Moving keeps the rows at their addresses, so the pointers that Read stored stay valid.
  slot.table = std::move(table);
  slot.needsWarning = false;
}

// In the order of ScriptableList.
constexpr std::array kRegistrars = {
    Register<DT_KX_Push>,        Register<DT_KX_Achievement>, Register<DT_KX_Ads>,
    Register<DT_KX_Bonereward>,  Register<DT_KX_Caption>,     Register<DT_KX_Constraints>,
    Register<DT_KX_DailyPuzzle>, Register<DT_KX_Dailyreward>, Register<DT_KX_Photostory>,
    Register<DT_KX_Quest>,       Register<DT_KX_Shop>,        Register<DT_KX_Skin>,
    Register<DT_KX_Sound>,       Register<DT_KX_StageList>,   Register<DT_KX_Themes>,
    Register<DT_KX_Tutorial>,    Register<KX_DT_Bonus>,       Register<KX_DT_Dailyword>,
    Register<DT_KX_Level>,       Register<DT_KX_Guide>,       Register<DT_KX_CaptionKR>,
    Register<DT_KX_Storymode>,   Register<DT_KX_BonusFR>};

struct Loading {
  bool finished = false;
};

// All of the tables take a few frames' time at most, so the title only needs a chance to show itself first.
Routine LoadOnceTitleShows() {
  co_await EndOfFrame();
  // The returned errors are dropped here; Load has logged each of them.
  TableManager::LoadAll();
}

// Empty when there are no remote settings, when no text field has the name, or when its text is
// not a whole number.
std::optional<int> RemoteNumber(std::string_view name) {
  const auto& remote = GameServiceManager::version();
  if (!remote) return std::nullopt;
  std::optional<int> number;
  ForEachField(*remote, [&]<class Field>(std::string_view fieldName, const Field& field) {
    if constexpr (std::is_same_v<Field, std::string>)
      if (fieldName == name) number = ParseInt(field);
  });
  return number;
}

}  // namespace

void TableManager::CallTableData(Component& title) { title.StartRoutine(LoadOnceTitleShows()); }

bool TableManager::Finished() { return PerRun<Loading>().finished; }

std::vector<std::string> TableManager::LoadAll() {
  std::vector<std::string> errors;
  for (ScriptableList table : EnumValues<ScriptableList>())
    if (auto error = Load(table, Device().paths.assets / "tables")) errors.push_back(*error);
  EngineHooks().caption = [](const std::string& id) { return Caption(id); };
  // Set even if tables failed: it says that loading was tried, not that it succeeded.
  PerRun<Loading>().finished = true;
  return errors;
}

// Only a TableError becomes a result; any other exception passes on to the caller.
std::optional<std::string> TableManager::Load(ScriptableList table, const std::filesystem::path& folder) {
  try {
    kRegistrars.at(static_cast<size_t>(table))(EnumName(table), folder);
    return std::nullopt;
  } catch (const TableError& error) {
    LogError(fmt::format("The table {} did not load. {}", EnumName(table), error.what()));
    return error.what();
  }
}

int TableManager::GetAdsTableData(E_Constraint key) {
  return RemoteNumber(EnumName(key)).value_or(DT_KX_Constraints::GetAdsTableData(key));
}

int TableManager::GetAdsTableData(E_AdsType key) {
  // The remote settings have weights of these names too, but only the prologue reads them.
  const bool mayOverride = key != E_AdsType::A_PlayTuto && key != E_AdsType::B_NonPlayTuto;
  // A remote 0 counts as a setting, since the test is for presence. Without an override the
  // table's rate is used, or 0 if it has no such row.
  if (const auto remote = RemoteNumber(EnumName(key)); remote && mayOverride) return *remote;
  const AdsRow* row = DT_KX_Ads::GetAdsTableData(EnumName(key));
  return row ? row->rate : 0;
}

}  // namespace palvoro
