/*
 * Turns a shop product into what the player owns. GrantProduct marks a one-time product as bought,
 * then looks up its items by the product's reference index and hands them to GrantItem one by one.
 * Counted items go to the player's data and skins to the shared data, and an item is logged only
 * after it has been granted.
 */
#include "services/store/grant.h"

#include "core/events/game_event_subject.h"
#include "core/tables/caption_table.h"
#include "core/tables/stage_tables.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "services/social/facebook_manager.h"

namespace palvoro {
namespace {

constexpr int kSpecialTab = 1;

// The first digit of a shop index says whose skin it is.
std::optional<E_SkinState> WearerOf(int shopIdx) {
  // The first character of the decimal text is the leading digit at any length, so 2015 gives '2'
  // and CharTwo. Zero, or the '-' of a negative index, gives no wearer.
  switch (std::to_string(shopIdx).front()) {
    case '1': return E_SkinState::CharOne;
    case '2': return E_SkinState::CharTwo;
    case '3': return E_SkinState::Pet;
    default: return std::nullopt;
  }
}

void LogItem(const std::string& item) {
  const int stage = Logic().CurStage();
  const GroupRow* group = DT_KX_StageList::GetStageTableGroupData_ByStageID(stage);
  // The item has been handed over by now, so a stage without a group costs only the log entry.
  if (!group) return;
  FacebookManager::SendFaceBookLog(E_FBLogCustomEventName::c_item_get, "Popup_Shop",
                                   DT_KX_Caption::GetCaption(group->caption_group, E_Language::EN),
                                   fmt::format("level_{}", stage), item);
}

void GrantItem(const ProductItemRow& item) {
  const auto type = static_cast<E_ItemType>(item.itm_type);
  // A counted item takes its amount from itm_v1. A skin is looked up by itm_v2 instead, and grants
  // nothing if no row has that shop id.
  if (type != E_ItemType::Skin) {
    Player().AddItemType(type, item.itm_v1, false, true);
    LogItem(fmt::format("{} {}", type == E_ItemType::Gold ? "Coin" : "item_" + EnumName(type), item.itm_v1));
  } else if (const SkinRow* skin = DT_KX_Skin::GetSkinDataByShopID(item.itm_v2)) {
    GrantSkin(*skin);
    LogItem("item_skin 1");
    SendGameEvent(GameEventType::UpdateSkinSelect, skin->idx);
  }
}

}  // namespace

void GrantProduct(const ProductRow& product) {
  if (product.product_limit == 1 || product.tap_group == kSpecialTab) {
    Player().SetAlreadyPurchasedItem(product.tap_group, product.product_idx);
    SendGameEvent(GameEventType::UpdateSoldOut, true);
  }
  for (const ProductItemRow* item : DT_KX_Shop::GetShopItemListByRefIdx(product.product_refgidx))
    GrantItem(*item);
}

bool GrantSkin(const SkinRow& skin) {
  const auto wearer = WearerOf(skin.shop_idx);
  // Without a wearer the && stops here, and AddSkin is not called.
  return wearer && SharedDataManager::Instance().AddSkin(*wearer, skin.idx, skin.shop_idx, false, true);
}

}  // namespace palvoro
