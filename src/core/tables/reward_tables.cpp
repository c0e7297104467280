/*
 * Serves the daily login gifts and the pets' bone rewards. A day's idx leads to a ref_idx, which
 * is the gidx of a group of gifts, and DailyRewardFindByGidx puts that group in a random order
 * weighted by rarity. The remaining getters are plain searches of the loaded rows.
 */
#include "core/tables/reward_tables.h"

#include <algorithm>

#include "core/tables/loaded_table.h"
#include "engine/base/random.h"

namespace palvoro {
namespace {

// Keeps every gift drawable, and the sum of the weights in range, whatever the table says.
int WeightOf(const GiftRow* gift) { return std::clamp(gift->rarity, 1, 1'000'000); }

// Picks one gift with a chance of its weight over the total. The ticket has to lie from 0 to total
// - 1, and each weight is taken off until it drops below 0: with weights 5, 3 and 2, a ticket of 6
// goes to 1 and then -2, so the second gift wins. The list must not be empty, since the result of
// the search is dereferenced unchecked.
const GiftRow* DrawByWeight(const CustomList<GiftRow>& gifts) {
  int total = 0;
  for (const GiftRow* gift : gifts) total += WeightOf(gift);
  int ticket = Rng().Range(0, total);
  return *std::ranges::find_if(gifts, [&](const GiftRow* gift) { return (ticket -= WeightOf(gift)) < 0; });
}

}  // namespace

void DT_KX_Dailyreward::Read(const TableFolder& files) {
  days = files.ReadSheet("dailyreward_set", &RewardDayRow::idx);
  gifts = files.ReadSheet<GiftRow>("dailyreward_list");
}

int DT_KX_Dailyreward::GetDailyRewardSetCount() { return std::ssize(Loaded<DT_KX_Dailyreward>().days.All()); }

int DT_KX_Dailyreward::DailyRewardFindRefIdxByIdx(int idx) {
  // The 0 for an unknown day can be passed on as a group, which is simply empty unless the sheet
  // has gifts with gidx 0.
  const RewardDayRow* day = FirstWhere(Loaded<DT_KX_Dailyreward>().days.All(), &RewardDayRow::idx, idx);
  return day ? day->ref_idx : 0;
}

int DT_KX_Dailyreward::GetDailyRewardListGidxCountByRefIdx(int refIdx) {
  // Counts rows, so it exceeds the size of the drawn map when a group has two gifts of one type.
  return std::ssize(AllWhere(Loaded<DT_KX_Dailyreward>().gifts.All(), &GiftRow::gidx, refIdx));
}

OrderedMap<E_ItemType, int> DT_KX_Dailyreward::DailyRewardFindByGidx(int gidx) {
  // The pool is a list of its own, so erasing from it leaves the table whole. An unknown group
  // gives an empty map.
  auto pool = AllWhere(Loaded<DT_KX_Dailyreward>().gifts.All(), &GiftRow::gidx, gidx);
  OrderedMap<E_ItemType, int> drawn;
  while (!pool.empty()) {
    const GiftRow* gift = DrawByWeight(pool);
    drawn[static_cast<E_ItemType>(gift->type)] = gift->v1;
    // Removing every gift of the drawn type, not just the drawn one, keeps a later draw from
    // overwriting its amount: types 1, 1 and 2 yield two entries. It also shrinks the pool each
    // round, so the loop ends.
    std::erase_if(pool, [&](const GiftRow* other) { return other->type == gift->type; });
  }
  return drawn;
}

void DT_KX_Bonereward::Read(const TableFolder& files) {
  rewards = files.ReadSheet<BoneRewardRow>("bonereward_list");
}

CustomList<BoneRewardRow> DT_KX_Bonereward::GetBoneRewardDataListByGidx(int petShopIdx) {
  return AllWhere(Loaded<DT_KX_Bonereward>().rewards.All(), &BoneRewardRow::shop_idx, petShopIdx);
}

const BoneRewardRow* DT_KX_Bonereward::GetBoneRewardDataByIdx(int idx) {
  return FirstWhere(Loaded<DT_KX_Bonereward>().rewards.All(), &BoneRewardRow::idx, idx);
}

}  // namespace palvoro
