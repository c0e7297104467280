/*
 * Fills one theme's postcard and answers a tap on it. SetUp settles whether a tap may act, and
 * OnClickThemeSlot goes by that alone, so a slot must be set up again when the current theme or a
 * lock changes.
 */
#include "meta/themes/theme_slot_pref.h"

#include "core/events/game_event_subject.h"
#include "core/tables/caption_table.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {

void KXThemeSlotPref::SetUp(int themeIdx, bool isCurrent, bool isLocked, const ThemeRow& theme) {
  idx = themeIdx;
  canBeChosen = !isCurrent && !isLocked;
  themeNameLb->SetCaption(theme.caption_themes);
  themeSprite->SetPicture(theme.thum_name);
  openBlockSprite->SetPicture(theme.tile_drag_color);
  openBlockSprite->SetActive(!isLocked);
  selectObj->SetActive(isCurrent && !isLocked);
  blockObj->SetActive(isLocked);
  // A clearstage_idx of 21 puts 20 in the caption.
  blockLb->SetText(Caption("caption187", theme.clearstage_idx - 1));
}

void KXThemeSlotPref::OnClickThemeSlot() {
  if (!canBeChosen) return;
  Player().SetCurThemeIdx(idx);
  Logic().SetTheme();
  SendGameEvent(GameEventType::CloseThemePopup);
  SendGameEvent(GameEventType::UpdateBackGround);
}

}  // namespace palvoro
