/*
 * Works out which shop offers are possible now and picks one by turns. PossibleOffers takes one
 * candidate of each kind from the shop table and tests it against the player's records;
 * ChooseSpotUp then prefers a kind not yet shown in this round and starts the clock of a limited
 * offer. The tests aren't pure reads: they give a limited product its record the first time it
 * qualifies. SpotUpGate is separate and has to be asked by the caller, since ChooseSpotUp doesn't
 * consult it.
 */
#include "lobby/offers/spot_up.h"

#include <algorithm>

#include "core/tables/stage_tables.h"
#include "core/tables/table_manager.h"
#include "core/tables/tuning_tables.h"
#include "core/time/time_utils.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "platform/log.h"
#include "player/user_data_manager.h"

namespace palvoro {
namespace {

using Products = CustomList<ProductRow>;

constexpr int kPackageTab = 1;
constexpr int kShortOfGold = 100;
constexpr size_t kStartingOutfits = 2;
// A package opens three times at most.
constexpr std::array kPackageTimes{E_AdsType::limit_package_time1, E_AdsType::limit_package_time2,
                                   E_AdsType::limit_package_time3};

int OpenCount(const ProductRow* product) { return Player().GetLimitedItemOpenCount(product->idx); }
bool IsOpen(const ProductRow* product) { return Player().IsOpenLimitedProduct(product->idx); }
bool IsBought(const ProductRow* product) {
  return Player().AlreadyPurchased(product->tap_group, product->product_idx);
}

// The pause counts from the time the offer closed and must be exceeded: with a pause of 3600
// seconds, 3600 is too early and 3601 is enough.
bool HasRested(const ProductRow* product, E_AdsType pause) {
  return TimeUtils::NOW().SecondsSince(Player().GetLimitedItemCloseTime(product->idx)) >
         TableManager::GetAdsTableData(pause);
}

// Gives the offer a record. False if it had one.
bool Register(const ProductRow* product) {
  if (Player().GetlimitedItem(product->idx)) return false;
  Player().OpenLimitedItem(product->idx);
  return true;
}

// Adds up what both travellers own; one without an entry counts as 0.
size_t OutfitCount() {
  size_t count = 0;
  for (E_SkinState traveller : {E_SkinState::CharOne, E_SkinState::CharTwo})
    if (const auto* owned = Player().GetSkinData().Find(traveller)) count += owned->size();
  return count;
}

Products LimitedProducts(bool (*wanted)(const ProductRow&)) {
  Products products = DT_KX_Shop::GetShopIapByMarket();
  std::erase_if(products, [&](const ProductRow* row) { return row->product_limit != 1 || !wanted(*row); });
  return products;
}

bool IsBundle(const ProductRow& row) { return row.tap_group != kPackageTab; }

// The lower bound is tested against the stage capped at the table's last one, the upper bound
// against the stage as it is. With 100 stages in the table and a player at 120, a row from 110 is
// refused because 110 > 100, while a row from 90 to 130 fits.
bool SuitsTheStage(const ProductRow& row) {
  const int stage = Player().LastStage();
  return row.min_stage <= std::min(stage, DT_KX_StageList::GetStageTableLastStageID()) &&
         stage <= row.max_stage;
}

const ProductRow* PickPackage() {
  const Products packages = LimitedProducts(SuitsTheStage);
  return packages.empty() ? nullptr : packages[Rng().Range(0, static_cast<int>(packages.size()))];
}

// The one that is open, or else the one offered least often.
const ProductRow* PickBundle() {
  Products bundles = LimitedProducts(IsBundle);
  // Bought bundles go first, so one can't win by being open. The list may be empty afterwards, and
  // min below needs at least one element.
  std::erase_if(bundles, IsBought);
  if (bundles.empty()) return nullptr;
  const auto open = std::ranges::find_if(bundles, IsOpen);
  // On a tie the earlier row wins: open counts of 2, 1 and 1 give the second bundle.
  return open != bundles.end() ? *open : std::ranges::min(bundles, {}, OpenCount);
}

// If several rows carry this caption the last one counts; null if none does.
const ProductRow* RemoveAdsProduct() {
  const ProductRow* last = nullptr;
  for (const ProductRow* row : DT_KX_Shop::GetShopIapByMarket())
    if (row->name_cap == "caption_removeads") last = row;
  return last;
}

// Only one limited offer is open at a time.
bool MayOfferPackage(const ProductRow* package) {
  if (!package || IsBought(package)) return false;
  if (Player().IsOpenLimitedProduct()) return IsOpen(package);
  // A package without a record is offered at once. The count matters from the second time on, when
  // the pause before it must be over.
  if (Register(package)) return true;
  switch (OpenCount(package)) {
    case 1: return HasRested(package, E_AdsType::limit_package_start1);
    // The third opening also asks that the player own exactly two outfits in all.
    case 2: return HasRested(package, E_AdsType::limit_package_start2) && OutfitCount() == kStartingOutfits;
    default: return false;
  }
}

// Needs no test for a purchase, because PickBundle has dropped the bought ones.
bool MayOfferBundle(const ProductRow* bundle) {
  if (!bundle) return false;
  if (Player().IsOpenLimitedProduct()) return IsOpen(bundle);
  // Gold is tested first, so a player with 100 or more doesn't use up the bundle's first record.
  // With 99, a new bundle passes through Register without a pause and a known one has to have
  // rested.
  return Player().GetGold() < kShortOfGold &&
         (Register(bundle) || HasRested(bundle, E_AdsType::limit_bundle_start1));
}

std::vector<SpotUp> PossibleOffers() {
  std::vector<SpotUp> offers;
  // Each test refuses a null product, so an offer that gets into the list has one. The order of
  // the calls is the order of the turns.
  const auto consider = [&](ADTypeList kind, const ProductRow* product, bool possible) {
    LogDebug(fmt::format("Offer {} is {}", EnumName(kind), possible ? "possible" : "ruled out"));
    if (possible) offers.push_back({kind, product});
  };
  const ProductRow* package = PickPackage();
  consider(ADTypeList::LimitedPackage, package, MayOfferPackage(package));
  const ProductRow* bundle = PickBundle();
  consider(ADTypeList::LimitedBundle, bundle, MayOfferBundle(bundle));
  const ProductRow* removeAds = RemoveAdsProduct();
  consider(ADTypeList::RemoveAD, removeAds, removeAds && !Player().GetRemoveAdState());
  return offers;
}

void StartTheClock(const SpotUp& offer) {
  if (offer.kind == ADTypeList::RemoveAD || IsOpen(offer.product)) return;
  // The number of earlier openings selects the package's time: 0 gives the first, 1 the second, 2
  // the third. Any other count makes at() throw.
  const E_AdsType time = offer.kind == ADTypeList::LimitedBundle ? E_AdsType::limit_bundle_time1
                                                                 : kPackageTimes.at(OpenCount(offer.product));
  Player().SetLimitedItemTime(offer.product->idx, TableManager::GetAdsTableData(time));
}

}  // namespace

SpotUpGate SpotUpGate::FromTable() {
  // The values are matched to the fields by position, so this order must follow the struct's.
  return {DT_KX_Constraints::GetConstraints(Constraints::shop_dailycount),
          DT_KX_Constraints::GetConstraints(Constraints::shop_appopencount),
          DT_KX_Constraints::GetConstraints(Constraints::shop_rate)};
}

bool SpotUpGate::Passes(int passedToday, int entry) const {
  // Zero for everyNthEntry means never, and testing it first avoids a division by zero. With
  // perDay 2, everyNthEntry 3 and percent 30, entries 3, 6 and 9 qualify until two have passed
  // that day, and a draw from 0 to 29 lets them through.
  return passedToday < perDay && everyNthEntry != 0 && entry % everyNthEntry == 0 &&
         Rng().Range(0, 100) < percent;
}

std::optional<SpotUp> ChooseSpotUp() {
  const std::vector<SpotUp> offers = PossibleOffers();
  if (offers.empty()) return std::nullopt;
  auto next =
      std::ranges::find_if(offers, [](const SpotUp& offer) { return !Player().IsAlreaySpotUp(offer.kind); });
  // All possible kinds have had their turn, so a new round starts with the first of them.
  if (next == offers.end()) {
    Player().ResetPrevSpotUpData();
    next = offers.begin();
  }
  Player().SetPrevSpotUp(next->kind);
  StartTheClock(*next);
  return *next;
}

void DoubleCheck() {
  if (!MayOfferBundle(PickBundle())) return;
  // The list can't be empty here: PickBundle found its bundle in the same selection.
  const ProductRow& first = *LimitedProducts(IsBundle).front();
  if (const UserData::LimitItem* record = Player().GetlimitedItem(first.idx))
    LogDebug(fmt::format("{} runs from {} to {}", first.name_cap, record->startTime.ToIso(),
                         record->clearTime.ToIso()));
}

}  // namespace palvoro
