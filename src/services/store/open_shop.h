// The one rule by which every screen opens the shop.
#pragma once

namespace palvoro {

// The store is ready and can be reached.
bool IsShopReady();
// The same, but when it is not, a dialog tells the player why.
bool CheckShopReady();
// Opens the shop, unless it is open already or not ready. Tells whether it did.
bool OpenShop();

}  // namespace palvoro
