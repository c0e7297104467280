// The gifts of the daily login, and what the pets fetch for their bones.
#pragma once

#include "core/data/record.h"
#include "core/tables/sheet.h"
#include "player/player_enums.h"

namespace palvoro {

namespace DataTable::DailyReward::DailyRewardDataTable {
struct DailyRewardSet {
  RECORD;
  int FIELD(idx);      // the day of the cycle
  int FIELD(ref_idx);  // its group of gifts
};

struct DailyRewardList {
  RECORD;
  int FIELD(gidx);
  int FIELD(type);  // an E_ItemType
  int FIELD(v1);    // the amount
  int FIELD(rarity);
};
}  // namespace DataTable::DailyReward::DailyRewardDataTable
using RewardDayRow = DataTable::DailyReward::DailyRewardDataTable::DailyRewardSet;
using GiftRow = DataTable::DailyReward::DailyRewardDataTable::DailyRewardList;

class DT_KX_Dailyreward {
 public:
  static int GetDailyRewardSetCount();
  // The day's group of gifts, or 0.
  static int DailyRewardFindRefIdxByIdx(int idx);
  static int GetDailyRewardListGidxCountByRefIdx(int refIdx);
  // The amount of each of the group's gifts, in an order drawn by rarity: the higher, the earlier.
  static OrderedMap<E_ItemType, int> DailyRewardFindByGidx(int gidx);

  void Read(const TableFolder& files);

 private:
  Sheet<RewardDayRow> days;
  Sheet<GiftRow> gifts;
};

namespace DataTable::BoneReward::BoneRewardDataTable {
struct Data {
  RECORD;
  int FIELD(idx);
  int FIELD(shop_idx);  // the pet
  int FIELD(get_time);
  int FIELD(type);  // an E_ItemType
};
}  // namespace DataTable::BoneReward::BoneRewardDataTable
using BoneRewardRow = DataTable::BoneReward::BoneRewardDataTable::Data;

class DT_KX_Bonereward {
 public:
  static CustomList<BoneRewardRow> GetBoneRewardDataListByGidx(int petShopIdx);
  static const BoneRewardRow* GetBoneRewardDataByIdx(int idx);

  void Read(const TableFolder& files);

 private:
  Sheet<BoneRewardRow> rewards;
};

}  // namespace palvoro
