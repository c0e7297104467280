/*
 * Puts at most one offer before the player per call: a gate weighs the passes so far against the
 * lobby entries, then ChooseSpotUp picks and EnterInit tells the opened popup which product it
 * sells.
 */
#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/popup/popup_manager.h"
#include "lobby/lobby/lobby.h"
#include "lobby/offers/spot_up.h"
#include "meta/shop/shop_slot_pref.h"
#include "player/user_data_manager.h"

namespace palvoro {

void QFLobby::SpotUpOffer() {
  const int passedToday = Player().GetSpotUpCount();
  if (!SpotUpGate::FromTable().Passes(passedToday, Game().LobbyEnterCount)) return;
  // Counted before the choice, so a pass that finds nothing to offer is used up too.
  Player().SetSpotUpCount(passedToday + 1);

  const std::optional<SpotUp> offer = ChooseSpotUp();
  if (!offer) return;
  if (offer->kind == ADTypeList::RemoveAD)
    LoadPopup(E_PopupPrefab::QF_4014_0_Popup_Subscribe);
  else if (auto* slot =
               LoadItem<QFShopSlotPref>(Description(E_PopupPrefab::QF_4026_0_Popup_ShopSpecial), *this))
    slot->EnterInit(offer->product->idx);
  SendGameEvent(GameEventType::EnterInit, offer->product->idx);
}

}  // namespace palvoro
