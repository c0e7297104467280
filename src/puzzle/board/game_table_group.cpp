/*
 * Holds the tiles of a drop group and rebuilds its list of floor columns from their current rows,
 * so tiles at (2, 0) and (2, 1) give column 2 once.
 */
#include "puzzle/board/game_table_group.h"

namespace palvoro {

void KXGameTableGroup::SetSlotPrefToGroup(GameSlotPref& slotPref) {
  slotPrefInGroup.push_back(slotPref);
  UpdateColumns();
}

void KXGameTableGroup::UpdateColumns() {
  col.clear();
  for (const auto& tile : slotPrefInGroup)
    if (tile->yPos() == 0) col.push_back(tile->xPos);
}

void KXGameTableGroup::OpenGameSlotPrefObj() {
  // Blank tiles stay hidden.
  for (const auto& tile : slotPrefInGroup) tile->gameSlotAcitve(!tile->IsBlank());
}

void KXGameTableGroup::OnLanded() {
  for (const auto& tile : slotPrefInGroup) tile->StartSlotPrefAnim(E_Anim::ingame_tile_fall);
}

}  // namespace palvoro
