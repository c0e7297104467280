// Loads the data tables, once per run, and answers for the tuning values that the remote settings may
// override. A table that fails to load is logged with its file and line and then reads as empty; the others
// are unaffected.
#pragma once

#include <filesystem>
#include <optional>

#include "core/tables/tuning_tables.h"

namespace palvoro {

class Component;

// The tables in load order. Each member names a class and the table's files.
NAMED_ENUM(ScriptableList, DT_KX_Push, DT_KX_Achievement, DT_KX_Ads, DT_KX_Bonereward, DT_KX_Caption,
           DT_KX_Constraints, DT_KX_DailyPuzzle, DT_KX_Dailyreward, DT_KX_Photostory, DT_KX_Quest, DT_KX_Shop,
           DT_KX_Skin, DT_KX_Sound, DT_KX_StageList, DT_KX_Themes, DT_KX_Tutorial, KX_DT_Bonus,
           KX_DT_Dailyword, DT_KX_Level, DT_KX_Guide, DT_KX_CaptionKR, DT_KX_Storymode, DT_KX_BonusFR);

class TableManager {
 public:
  // Starts the loading as a routine of the title and returns at once. Finished tells when it is over.
  static void CallTableData(Component& title);
  static bool Finished();

  // Loads the game's own tables here and now. Returns the errors.
  static std::vector<std::string> LoadAll();
  // Loads one table from a folder, in place of what it held. Returns the error, if there is one.
  static std::optional<std::string> Load(ScriptableList table, const std::filesystem::path& folder);

  // The remote setting named like the key when that is a whole number, and otherwise the table's value.
  static int GetAdsTableData(E_Constraint key);
  static int GetAdsTableData(E_AdsType key);
};

}  // namespace palvoro
