// The colour themes that the player earns along the way.
#pragma once

#include "core/data/record.h"
#include "core/tables/sheet.h"
#include "platform/geometry.h"

namespace palvoro {

namespace DataTable::Themes::ThemesDataTable {
// Colours are hexadecimal, without "#".
struct Data {
  RECORD;
  int FIELD(idx);
  int FIELD(clearstage_idx);  // earned by clearing the stage before this one
  std::string FIELD(img_name);
  std::string FIELD(thum_name);
  std::string FIELD(answer_color);
  std::string FIELD(tile_color);  // the picture of a tile
  std::string FIELD(drag_color);
  std::string FIELD(item_color);       // the picture of a hinted tile
  std::string FIELD(tile_drag_color);  // the picture of a dragged tile
  std::string FIELD(caption_themes);
  std::string FIELD(icon_color);
  std::string FIELD(bg_color);
  std::string FIELD(slot_color);
  std::string FIELD(popup_color);
  std::string FIELD(s_answer_color);  // answers in the story
};
}  // namespace DataTable::Themes::ThemesDataTable
using ThemeRow = DataTable::Themes::ThemesDataTable::Data;

class DT_KX_Themes {
 public:
  static constexpr int kCurrent = -1;

  static const CustomDic<int, const ThemeRow*>& GetThemeTableDict();
  static const ThemeRow* GetCurrentTheme();
  // The theme that is earned on reaching the stage, or -1.
  static int GetThemeIdxByStage(int stage);
  // The background of the next theme to be earned after the stage, or "0".
  static std::string GetNextThemeName(int stage);
  // The theme's background; for an unknown theme, the current one's.
  static std::string GetThemeName(int idx = kCurrent);

  // The current theme's colours; empty when it has no row.
  static std::string GetThemeIconColor() { return OfCurrent(&ThemeRow::icon_color); }
  static std::string GetThemeBgColor() { return OfCurrent(&ThemeRow::bg_color); }
  static std::string GetThemeSlotColor() { return OfCurrent(&ThemeRow::slot_color); }
  static std::string GetThemePopupColor() { return OfCurrent(&ThemeRow::popup_color); }
  static std::string GetBasicTileColor() { return OfCurrent(&ThemeRow::answer_color); }
  static std::string GetThemeDragColor() { return OfCurrent(&ThemeRow::drag_color); }
  static std::string GetThemeAnswerColor() { return OfCurrent(&ThemeRow::answer_color); }
  static Color GetStoryThemeColor() {
    return Color::Parse(OfCurrent(&ThemeRow::s_answer_color)).value_or(kWhite);
  }

  void Read(const TableFolder& files);

 private:
  static std::string OfCurrent(std::string ThemeRow::*field);

  Sheet<ThemeRow> rows;
  CustomDic<int, const ThemeRow*> themes;
};

}  // namespace palvoro
