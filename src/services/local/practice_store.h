// The built-in store. It asks, says that no money is taken, and calls that paid. Its prices are the shop
// table's price tags.
#pragma once

#include "services/store/store.h"

namespace palvoro {

class PracticeStore final : public Store {
 public:
  Task<std::optional<Prices>> FetchPrices(std::vector<std::string> productIds) override;
  Task<Payment> Pay(std::string productId) override;
};

}  // namespace palvoro
