// The journey: its groups of stages, the story's chapters and their photos. Stages and story exist once per
// puzzle language, and every look-up reads the current language's copy.
#pragma once

#include <array>

#include "core/data/record.h"
#include "core/tables/sheet.h"
#include "player/player_enums.h"

namespace palvoro {

namespace DataTable::Stage::StageDataTable {
struct CategoryData {
  RECORD;
  int FIELD(idx);
  int FIELD(next_idx);
  int FIELD(order_idx);
  std::string FIELD(caption_category);
};

struct GroupData {
  RECORD;
  int FIELD(idx);
  int FIELD(next_idx);
  int FIELD(gidx);  // its category
  int FIELD(order_idx);
  std::string FIELD(group_icon);
  std::string FIELD(bg);
  int FIELD(rwd_type);  // an E_ItemType
  int FIELD(rwd_value);
  std::string FIELD(rwd_name);
  std::string FIELD(caption_group);
  int FIELD(aliens);
  std::string FIELD(textcolor);
  std::string FIELD(tilecolor);
  std::string FIELD(subtextcolor);
  std::string FIELD(tilebgcolor);
};

struct StageInfoData {
  RECORD;
  int FIELD(idx);
  int FIELD(next_idx);  // 0 after the last
  int FIELD(gidx);      // its group, or its chapter of the story
  int FIELD(order_idx);
  int FIELD(sub_order_idx);
  int FIELD(theme_gidx);
  int FIELD(theme_order_idx);
  int FIELD(photo_gidx);
  std::string FIELD(chapter_title);  // plain text
  std::string FIELD(chapter_caption);
  std::string FIELD(question);     // caption of the topic
  std::string FIELD(result_hint);  // caption of the travel or story line
  int FIELD(coin_index);
  int FIELD(hard_index);
  std::string FIELD(answer_hint);  // the story line with a gap for each answer, or "0"
  std::string FIELD(answer_hint_kr);
  std::string FIELD(answer_hint_fr);
  int FIELD(clear_point);
  int FIELD(guide_line);  // shop index of the skin that underlines answers here, or 0
  E_ItemType FIELD(rwd_type);
  int FIELD(rwd_value);
  int FIELD(ad_passport);
  E_ItemType FIELD(ad_result_type);
  int FIELD(ad_result_value);
  int FIELD(tile_forward_rate);
  int FIELD(mission_time);
  int FIELD(mission_miss);
  int FIELD(mission_try);
  int FIELD(gender_en);  // who speaks a story line; 0 is Devoz
  int FIELD(gender_kr);
  int FIELD(gender_fr);
};
}  // namespace DataTable::Stage::StageDataTable
using CategoryRow = DataTable::Stage::StageDataTable::CategoryData;
using GroupRow = DataTable::Stage::StageDataTable::GroupData;
using StageRow = DataTable::Stage::StageDataTable::StageInfoData;

namespace DataTable::PhotoStory::PhotoStoryDataTable {
struct Data {
  RECORD;
  int FIELD(idx);        // the chapter
  int FIELD(stage_idx);  // the normal stage that opens it
  std::string FIELD(img_name);
  std::string FIELD(caption_idx);
  int FIELD(reward_coin);
};
}  // namespace DataTable::PhotoStory::PhotoStoryDataTable
using PhotoRow = DataTable::PhotoStory::PhotoStoryDataTable::Data;

// The look-ups that the normal stages and the story's have in common.
template <class Table>
class StageLookUps {
 public:
  static const StageRow* GetStageTableStageInfoData(int idx);
  static const StageRow* GetStageTableStageInfoData(int gidx, int subOrderIdx);
  static const StageRow* GetStageTableStageInfoData_ForBeforeStage(int idx);
  static const StageRow* GetStageTableStageInfoData_ForOrder(int orderIdx);
  static const CustomDic<int, CustomList<StageRow>>& GetStageTableStageInfoList();
  static const CustomList<StageRow>& GetStageTableStageInfoList(int gidx);
  static CustomList<StageRow> GetStageTableStageInfoListByThemeIdx(int themeIdx);
  static CustomList<StageRow> GetStageTableStageInfoListByPhotoIdx(int photoIdx);

 protected:
  void ReadStages(const TableFolder& files);

 private:
  struct Stages {
    Sheet<StageRow> rows;
    CustomDic<int, const StageRow*> byIdx;
    CustomDic<int, CustomList<StageRow>> byGroup;
  };

  static const Stages& CurrentStages();
  static CustomList<StageRow> GroupByGroupWhere(int StageRow::*field, int value);

  std::array<Stages, 3> stages;
};

class DT_KX_StageList : public StageLookUps<DT_KX_StageList> {
 public:
  static const CustomDic<int, const CategoryRow*>& GetStageTableCategoryList();
  static CustomList<GroupRow> GetStageTableGroupList(int category);
  static const GroupRow* GetStageTableGroupData(int idx);
  static const GroupRow* GetStageTableGroupData_ByStageID(int stage);
  static int GetStageTableLastStageID();

  void Read(const TableFolder& files);

 private:
  struct Map {
    Sheet<CategoryRow> categoryRows;
    CustomDic<int, const CategoryRow*> categories;
    Sheet<GroupRow> groups;
  };
  struct Values {
    RECORD;
    int FIELD(stageTable_LastStageID);
    int FIELD(stageTable_LastStageID_KR);
    int FIELD(stageTable_LastStageID_FR);
  };

  static const Map& CurrentMap();

  std::array<Map, 3> maps;
  Values values;
};

class DT_KX_Storymode : public StageLookUps<DT_KX_Storymode> {
 public:
  static int GetLastStageIdx();
  static int GetLastGroupIdx();
  static int GetStageTableLastStageID();
  // Whether Devoz speaks the stage's line; he does when there is no such stage.
  static bool IsDevoz(int idx);

  void Read(const TableFolder& files);

 private:
  struct Values {
    RECORD;
    int FIELD(stageTable_LastStageID);
    int FIELD(lastStageIdxEn, 484);
    int FIELD(lastStageGroupEn, 20);
    int FIELD(lastStageIdxKr, 198);
    int FIELD(lastStageGroupKr, 11);
    int FIELD(lastStageIdxFr, 484);
    int FIELD(lastStageGroupFr, 20);
  };

  Values values;
};

class DT_KX_Photostory {
 public:
  static const CustomDic<int, const PhotoRow*>& GetPhotoStoryTableDict();
  static const PhotoRow* GetPhoto(int idx) { return GetPhotoStoryTableDict().ValueOr(idx); }

  void Read(const TableFolder& files);

 private:
  Sheet<PhotoRow> rows;
  CustomDic<int, const PhotoRow*> photos;
};

}  // namespace palvoro
