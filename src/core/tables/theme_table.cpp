/*
 * Looks up themes in one sheet and in an index over it by theme number, both filled by Read. The
 * static getters go through the loaded instance and give null or a fallback when no row fits.
 */
#include "core/tables/theme_table.h"

#include "core/tables/loaded_table.h"
#include "player/user_data_manager.h"

namespace palvoro {

void DT_KX_Themes::Read(const TableFolder& files) {
  rows = files.ReadSheet("reward", &ThemeRow::idx);
  // The index points into rows, so it must be rebuilt whenever they are read.
  themes = rows.KeyedBy(&ThemeRow::idx);
}

const CustomDic<int, const ThemeRow*>& DT_KX_Themes::GetThemeTableDict() {
  return Loaded<DT_KX_Themes>().themes;
}

const ThemeRow* DT_KX_Themes::GetCurrentTheme() {
  return GetThemeTableDict().ValueOr(Player().CurThemeIdx());
}

std::string DT_KX_Themes::OfCurrent(std::string ThemeRow::*field) {
  const ThemeRow* theme = GetCurrentTheme();
  return theme ? theme->*field : "";
}

int DT_KX_Themes::GetThemeIdxByStage(int stage) {
  const ThemeRow* theme = FirstWhere(Loaded<DT_KX_Themes>().rows.All(), &ThemeRow::clearstage_idx, stage);
  return theme ? theme->idx : -1;
}

std::string DT_KX_Themes::GetNextThemeName(int stage) {
  const auto& themes = GetThemeTableDict();
  for (const auto& [idx, next] : themes) {
    // Compares each theme with the one numbered just below it. If theme 1 comes at stage 10 and
    // theme 2 at 25, stage 12 gives theme 2's picture.
    const ThemeRow* earned = idx > 0 ? themes.ValueOr(idx - 1) : nullptr;
    if (earned && earned->clearstage_idx <= stage && stage < next->clearstage_idx) return next->img_name;
  }
  return "0";
}

std::string DT_KX_Themes::GetThemeName(int idx) {
  const ThemeRow* theme = GetThemeTableDict().ValueOr(idx);
  return theme ? theme->img_name : OfCurrent(&ThemeRow::img_name);
}

}  // namespace palvoro
