/*
 * Supplies theme colours and sprite names. SetUiColorByNewTheme parses four colours into members
 * and announces the change, and their getters read the table only while a member is still black.
 * It therefore has to run after a change of theme, or those getters keep the old colours. Drag and
 * answer colours are parsed on each call and need no refresh.
 */
#include "core/events/game_event_subject.h"
#include "core/tables/theme_table.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

// Unreadable text gives white, not black, so Cached keeps the result and does not parse it again.
Color Parsed(const std::string& hex) { return Color::Parse(hex).value_or(kWhite); }

// Black stands for a colour that has not been read yet.
Color Cached(Color& cache, std::string (*themeColor)()) {
  // A theme colour that really is black gets parsed on every call, with the same result.
  if (cache == kBlack) cache = Parsed(themeColor());
  return cache;
}

}  // namespace

void LogicManager::SetTheme() {
  const ThemeRow* theme = DT_KX_Themes::GetCurrentTheme();
  // Without a current theme the texts keep their earlier values.
  if (!theme) return;
  stageTileColorText = theme->tile_color;
  stageTileHintColorText = theme->item_color;
  stageTileDragImgText = theme->tile_drag_color;
  stageTileDragColorText = "#" + theme->drag_color;
}

void LogicManager::SetUiColorByNewTheme(bool smooth) {
  uiColorByTheme = Parsed(DT_KX_Themes::GetThemeIconColor());
  bgColorByTheme = Parsed(DT_KX_Themes::GetThemeBgColor());
  slotColorByTheme = Parsed(DT_KX_Themes::GetThemeSlotColor());
  popupColorByTheme = Parsed(DT_KX_Themes::GetThemePopupColor());
  // Sent last, so that listeners asking the getters receive the new colours.
  SendGameEvent(GameEventType::ChangeUIColor, smooth);
}

Color LogicManager::GetUIColorByTheme() { return Cached(uiColorByTheme, DT_KX_Themes::GetThemeIconColor); }
Color LogicManager::GetBgColorByTheme() { return Cached(bgColorByTheme, DT_KX_Themes::GetThemeBgColor); }
Color LogicManager::GetSlotColorByTheme() {
  return Cached(slotColorByTheme, DT_KX_Themes::GetThemeSlotColor);
}
Color LogicManager::GetPopupColorByTheme() {
  return Cached(popupColorByTheme, DT_KX_Themes::GetThemePopupColor);
}
Color LogicManager::GetDragColorByTheme() { return Parsed(DT_KX_Themes::GetThemeDragColor()); }
Color LogicManager::GetAnswerColorByTheme() { return Parsed(DT_KX_Themes::GetThemeAnswerColor()); }

std::string LogicManager::GetMonthSpriteNameByInt(int month) {
  constexpr std::array kMonths{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                               "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  // Months count from 1, so 3 takes index 2 and gives MAR. Numbers outside 1 to 12, such as 0 or
  // 13, fall back to JAN.
  return fmt::format("Calender_Text_{}", kMonths[month >= 1 && month <= std::ssize(kMonths) ? month - 1 : 0]);
}

std::string LogicManager::GetItemSpriteNameByType(E_ItemType inType) {
  switch (inType) {
    case E_ItemType::Gold: return "icon_coin";
    case E_ItemType::Magnifying: return "item_02";
    case E_ItemType::Light: return "item_01";
    case E_ItemType::Shuffle: return "item_03";
    case E_ItemType::Skin: return "ufo";
    case E_ItemType::RemoveAds: return "shop_remove_ad";
    case E_ItemType::DailyStar: return "icon_star_02";
    // Types without an icon here give an empty name, which the caller has to expect.
    default: return "";
  }
}

}  // namespace palvoro
