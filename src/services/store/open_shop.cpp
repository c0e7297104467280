/*
 * Keeps one gate in front of the shop: OpenShop goes through CheckShopReady, which asks
 * IsShopReady and explains a refusal.
 */
#include "services/store/open_shop.h"

#include "core/game/game_manager.h"
#include "core/popup/popup_manager.h"
#include "core/tables/caption_table.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "puzzle/logic/logic_manager.h"
#include "services/store/payment_manager.h"

namespace palvoro {

bool IsShopReady() {
  return GameManager::shopListTestMode ||
         (PaymentManager::Instance().InitializeCompleted && Device().Reachable());
}

bool CheckShopReady() {
  if (IsShopReady()) return true;
  // When the device is reachable, it is the catalogue that is not ready yet, hence the two
  // captions.
  ShowNotice(Caption(Device().Reachable() ? "caption113" : "caption112"));
  return false;
}

bool OpenShop() {
  if (!CheckShopReady() || Logic().shopAlreadyLoaded) return false;
  if (!LoadPopup(E_PopupPrefab::QF_4012_0_Popup_Shop)) return false;
  // Set only once the popup has loaded, so a failed load can be tried again.
  Logic().shopAlreadyLoaded = true;
  SendGameEvent(GameEventType::EnterInit);
  return true;
}

}  // namespace palvoro
