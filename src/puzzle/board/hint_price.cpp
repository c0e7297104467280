/*
 * Settles how a hint is paid for. The constructor notes the stock of the item and its gold price,
 * and the other methods choose between item and gold by that one count.
 */
#include "puzzle/board/hint_price.h"

#include "core/game/game_manager.h"
#include "core/tables/caption_table.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "services/social/facebook_manager.h"

namespace palvoro {

HintPrice::HintPrice(E_ItemType item) : item(item) {
  if (item == E_ItemType::Magnifying) {
    itemsHeld = Player().GetMagniHint();
    gold = Game().MagniHintPrice;
  } else if (item == E_ItemType::Light) {
    itemsHeld = Player().GetLightHint();
    gold = Game().LightHintPrice;
  } else {
    // Every other item type ends up here and is priced as a shuffle.
    itemsHeld = Player().GetShuffleWorkHint();
    gold = Game().ShufflePrice;
  }
}

bool HintPrice::IsAffordable() const { return itemsHeld > 0 || Player().GetGold() >= gold; }

// itemsHeld is not lowered by paying, so Report names the same means before and after it.
bool HintPrice::Pay() const {
  return itemsHeld > 0 ? Player().SpendItemType(item, 1) : Player().SpendItemType(E_ItemType::Gold, gold);
}

void HintPrice::Report() const {
  const GroupRow* group = Logic().CurrentGroupData;
  FacebookManager::SendFaceBookLog(
      E_FBLogCustomEventName::c_item_use, "MainGame",
      group ? DT_KX_Caption::GetCaption(group->caption_group, E_Language::EN) : "UnKnown",
      std::to_string(Logic().CurStage()),
      itemsHeld > 0 ? fmt::format("item_{} 1", EnumName(item))
                    : fmt::format("coin_{} {}", EnumName(item), gold));
}

}  // namespace palvoro
