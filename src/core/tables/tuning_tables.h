// The numbers that tune the game and pace its advertisements. Those that the remote settings may override are
// read through TableManager::GetAdsTableData instead.
#pragma once

#include <string_view>

#include "core/data/record.h"
#include "core/tables/sheet.h"
#include "engine/base/enum.h"

namespace palvoro {

NAMED_ENUM(Constraints, connect_reward_gold, push_noti_timing, shop_dailycount, shop_appopencount, shop_rate,
           sharerwd_gold, subscribe_enterlobbyct, subscribe_rate, ad_limit, photostory_reward, camera_reward,
           answer_outline, balloon_remain_time, balloon_show_stage, finger_drag_stage, hint_item_stage,
           ad_dictionary_stage, skin_hint_count, combo_point, bonus_point, limit_package_time);

NAMED_ENUM(E_Constraint, bone_time, petbonereward_reset_time, balloon_show_min_time, balloon_show_max_time,
           balloon_reset_time, Reconnect_time, LastViewInterstitialTime);

NAMED_ENUM(E_AdsType, applaunch, option, bannerwaittime, videorwd, stagemin, stagestart, stagemin2,
           stagestart2, stagestart3, stagemin3, stagestart4, A_PlayTuto, B_NonPlayTuto, ad_dictionary_time,
           limit_package_time1, limit_package_start1, limit_package_time2, limit_package_start2,
           limit_package_time3, limit_bundle_time1, limit_bundle_start1);

class DT_KX_Constraints {
 public:
  // The value named like the key; 0 for a key that is no member.
  static int GetConstraints(Constraints key);
  static int GetAdsTableData(E_Constraint key);
  // The stages after which the player is asked for a rating, as texts.
  static std::vector<std::string> rateNotiTiming();

  void Read(const TableFolder& files);

 private:
  // Times are seconds.
  struct Values {
    RECORD;
    int FIELD(connect_reward_gold, 200);
    int FIELD(push_noti_timing, 4);
    std::string FIELD(rate_noti_timing, "6,12,16");
    int FIELD(shop_dailycount, 2);
    int FIELD(shop_appopencount, 1);
    int FIELD(shop_rate, 100);
    int FIELD(sharerwd_gold, 200);
    int FIELD(subscribe_enterlobbyct, 5);
    int FIELD(subscribe_rate, 30);
    int FIELD(ad_limit, 5);
    int FIELD(photostory_reward, 400);
    int FIELD(camera_reward, 400);
    int FIELD(answer_outline, 20);
    int FIELD(balloon_remain_time, 15);
    int FIELD(balloon_show_stage, 10);
    int FIELD(bone_time, 1200);
    int FIELD(balloon_reset_time, 43200);
    int FIELD(petbonereward_reset_time, 43200);
    int FIELD(balloon_show_min_time, 60);
    int FIELD(balloon_show_max_time, 120);
    int FIELD(finger_drag_stage, 2);
    int FIELD(hint_item_stage, 5);
    int FIELD(Reconnect_time, 43200);
    int FIELD(LastViewInterstitialTime, 10);
    int FIELD(ad_dictionary_stage, 5);
    int FIELD(skin_hint_count, 3);
    int FIELD(combo_point, 5);
    int FIELD(bonus_point, 1);
    int FIELD(limit_package_time, 3600);
  };

  int NumberNamed(std::string_view name) const;

  Values values;
};

namespace DataTable::Ads::AdsDataTable {
struct Data {
  RECORD;
  std::string FIELD(ads_type);  // the name of an E_AdsType
  int FIELD(rate);
  int FIELD(rwd_type);  // an E_ItemType
  int FIELD(rwd_value);
};
}  // namespace DataTable::Ads::AdsDataTable
using AdsRow = DataTable::Ads::AdsDataTable::Data;

class DT_KX_Ads {
 public:
  static const AdsRow* GetAdsTableData(std::string_view key);

  void Read(const TableFolder& files);

 private:
  Sheet<AdsRow> ads;
};

}  // namespace palvoro
