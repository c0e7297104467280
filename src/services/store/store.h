// What the game needs of a store.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/routine.h"

namespace palvoro {

enum class Payment { Paid, Cancelled, Failed };

class Store {
 public:
  // By product id, such as "USD 0.99": a currency code and a number with "." before its decimals.
  using Prices = std::map<std::string, std::string>;

  virtual ~Store() = default;

  // A product that is not on sale has no price. Nothing when the store cannot be reached.
  virtual Task<std::optional<Prices>> FetchPrices(std::vector<std::string> productIds) = 0;
  virtual Task<Payment> Pay(std::string productId) = 0;
};

}  // namespace palvoro
