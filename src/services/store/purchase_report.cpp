/*
 * Builds one line of text about a sale and posts it as JSON, without keeping the call or looking
 * at the answer. ReportedPrice first brings the store's price text into the report's own format.
 */
#include "services/store/purchase_report.h"

#include <cmath>

#include "core/data/njson.h"
#include "core/tables/caption_table.h"
#include "core/time/time_utils.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/log.h"
#include "player/user_data_manager.h"
#include "services/social/facebook_manager.h"

namespace palvoro {
namespace {

constexpr double kTimeoutSeconds = 2;

struct HookData {
  RECORD;
  std::string FIELD(body);
};

}  // namespace

std::string ReportedPrice(std::string_view priceText) {
  if (priceText.empty()) return {};
  std::string currency, digits;
  for (const char c : priceText) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) currency += c;
    if ((c >= '0' && c <= '9') || c == '.') digits += c;
  }
  LogDebug(fmt::format("PayStr : {}", priceText));
  LogDebug("wonStr : " + currency);
  LogDebug("cashStr : " + digits);
  // Working in whole cents avoids stray decimals: "1234.5" becomes 123450, then "1,234" and "50".
  // Text that is no number counts as 0.
  const long long cents = std::llround(ParseDouble(digits).value_or(0) * 100);
  std::string amount = fmt::format("{}.{:02}", WithThousands(cents / 100), cents % 100);
  if (currency != "USD") {
    // The amount still has its dot, so the trimming cannot reach the zeros of the whole part:
    // "1,200.00" becomes "1,200." and then "1,200". Below one, the leading zero goes as well, and
    // "0.50" ends as ".5".
    amount.erase(amount.find_last_not_of('0') + 1);
    if (amount.ends_with('.')) amount.pop_back();
    if (amount.starts_with('0')) amount.erase(0, 1);
  }
  return currency + " " + amount;
}

void SendPurchaseReport(const ProductRow& product, std::string_view priceText) {
  const platform::Settings& settings = Device().settings;
  if (settings.purchaseReportUrl.empty()) return;
  const DateTime now = TimeUtils::NOW();
  // Tabs separate the fields and the date runs month, day, year, as in 03/07/2025 for 7 March. The
  // user id is "?" until the player has connected an account.
  const HookData report{fmt::format("{}:{}\t{}\t{:02}/{:02}/{}\tGooglePlay\tUID : {}", product.idx,
                                    DT_KX_Caption::GetCaption(product.name_cap, E_Language::KR),
                                    ReportedPrice(priceText), now.Month(), now.Day(), now.Year(),
                                    Player().AlreadyFbConnected() ? FacebookManager::getFBId() : "?")};
  Device().http->Send(
      {.url = settings.purchaseReportUrl,
       .body = NJson::Encode(report),
       .headers = {"Accept: " + settings.purchaseReportAccept, "Content-Type: application/json"},
       .timeoutSeconds = kTimeoutSeconds});
}

}  // namespace palvoro
