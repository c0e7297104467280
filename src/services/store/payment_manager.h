// Buys the shop's products from the store, grants what has been paid for and reports each sale.
#pragma once

#include <map>
#include <optional>

#include "engine/scene/node.h"
#include "engine/scene/singleton.h"

namespace palvoro {

class PaymentManager : public Component, public Singleton<PaymentManager> {
 public:
  bool InitializeCompleted = false;  // the catalogue is ready
  bool purchasedSuccess = false;     // a product was granted; whoever reads it clears it

  // Harmless twice.
  void InitPurchase();
  bool IsInitialized() const { return InitializeCompleted; }
  // Returns at once. If the store reports the product paid it is granted, and InAppPurchaseDone is sent.
  void BuyProductID(const std::string& marketProductId);
  // Such as "USD 0.99", by the product's table index; "0" while no price is known.
  std::string GetPriceString(int tableIndex) const;
  // No store of this build has introductory prices.
  std::optional<std::map<std::string, std::string>> GetIntroductoryPriceDictionary() const {
    return std::nullopt;
  }
  // No store of this build keeps earlier purchases, so it only logs.
  void RestorePurchase() const;

 private:
  Routine PrepareCatalogue();
  Routine Buy(std::string marketProductId);

  std::map<std::string, std::string> priceList;  // by market product id
  bool catalogueRequested = false;
  bool buying = false;
};

}  // namespace palvoro
