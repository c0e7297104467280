// Tells the operator of each sale, with one line of text posted to a webhook.
#pragma once

#include <string>

#include "core/tables/shop_table.h"

namespace palvoro {

// "USD 1234.5" gives "USD 1,234.50"; other currencies drop idle zeros, as in "KRW 1,200".
std::string ReportedPrice(std::string_view priceText);
// Only with an address in the settings. Nobody waits for it, and one that is late is dropped.
void SendPurchaseReport(const ProductRow& product, std::string_view priceText);

}  // namespace palvoro
