// A store's price text, taken apart and written the shop's way.
#pragma once

#include <string>
#include <string_view>

namespace palvoro {

class Label;

struct Price {
  std::string currency;
  double amount = 0;

  // The letters are the currency, and the digits and the point the amount.
  static Price Parse(std::string_view storeText);
  // "USD 1,200.50", but in other currencies with no more digits than it takes: "KRW 1,200".
  std::string Text() const;
};

// Puts a product's price on a label, and tells whether the product can be bought.
bool ShowStorePrice(Label& label, int productIdx);

}  // namespace palvoro
