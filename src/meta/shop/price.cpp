/*
 * Turns the store's price text into a currency and an amount, and writes them out again in the
 * shop's own format.
 */
#include "meta/shop/price.h"

#include "engine/base/strings.h"
#include "engine/ui/label.h"
#include "services/store/payment_manager.h"

namespace palvoro {

Price Price::Parse(std::string_view storeText) {
  std::string letters, digits;
  // Other characters are dropped, commas and blanks included: "KRW 1,200" becomes "KRW" and
  // "1200".
  for (const char c : storeText) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) letters += c;
    if ((c >= '0' && c <= '9') || c == '.') digits += c;
  }
  return {letters, ParseDouble(digits).value_or(0)};
}

std::string Price::Text() const {
  // Rounding, not cutting, keeps a cent from being lost when the amount is stored slightly too
  // low.
  const long long cents = std::llround(amount * 100);
  std::string whole = WithThousands(cents / 100), fraction = fmt::format(".{:02}", cents % 100);
  if (currency != "USD") {
    if (whole == "0") whole.clear();
    // Trailing zeros go, and the point too if nothing follows it: ".50" becomes ".5". For ".00"
    // the search finds nothing, and npos + 1 wraps to 0, which erases it all.
    fraction.erase(fraction.find_last_not_of("0.") + 1);
  }
  return fmt::format("{} {}{}", currency, whole, fraction);
}

bool ShowStorePrice(Label& label, int productIdx) {
  const std::string storeText = PaymentManager::Instance().GetPriceString(productIdx);
  label.SetText(storeText.empty() ? "" : Price::Parse(storeText).Text());
  return !storeText.empty();
}

}  // namespace palvoro
