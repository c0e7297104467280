// How the game teaches and reminds: tutorial steps, buttons that stay locked at first, the lobby's tips and
// the notifications.
#pragma once

#include <optional>
#include <string_view>

#include "core/data/record.h"
#include "core/tables/sheet.h"

namespace palvoro {

namespace DataTable::Tutorial::TutorialTable {
struct Data {
  RECORD;
  int FIELD(idx);
  int FIELD(gidx);  // 1 on the play screen, 2 in the lobby
  std::string FIELD(start_cond);
  std::string FIELD(caption_id);
  std::string FIELD(start_cond_v1);
};

struct ContentLock {
  RECORD;
  std::string FIELD(name);
  std::string FIELD(type);
  std::string FIELD(v1);  // the order_idx of the stage that unlocks it
  std::string FIELD(v2);
  std::string FIELD(v3);
};
}  // namespace DataTable::Tutorial::TutorialTable
using TutorialRow = DataTable::Tutorial::TutorialTable::Data;
using ContentLockRow = DataTable::Tutorial::TutorialTable::ContentLock;

class DT_KX_Tutorial {
 public:
  static const TutorialRow* GetTutorialTableData(int idx);
  static CustomList<TutorialRow> GetTutorialTableData_AboutType(std::string_view startCond);
  static CustomList<TutorialRow> GetTutorialTableData_ByGidx(int gidx);
  static const ContentLockRow* GetTutorialTableContentLockData(std::string_view name);

  void Read(const TableFolder& files);

 private:
  Sheet<TutorialRow> steps;
  Sheet<ContentLockRow> locks;
};

namespace DataTable::Guide::GuideDataTable {
struct Data {
  RECORD;
  int FIELD(idx);  // from 1
  std::string FIELD(caption_id);
  int FIELD(effect_point);  // the arrow to show, from 1; 0 for none
  int FIELD(ratio);
};
}  // namespace DataTable::Guide::GuideDataTable
using GuideRow = DataTable::Guide::GuideDataTable::Data;

class DT_KX_Guide {
 public:
  static const GuideRow* GetGuideTableData(int idx);
  static int GetGuideDataCount();
  static std::optional<int> GetRatio(int idx);
  static std::optional<int> GetEffectPoint(int idx);
  // The tip's caption id; empty when there is no such tip.
  static std::string GetCaption(int idx);

  void Read(const TableFolder& files);

 private:
  Sheet<GuideRow> tips;
};

namespace DataTable::Push::PushTable {
struct Data {
  RECORD;
  int FIELD(idx);
  std::string FIELD(type);  // "recent": due in v1 seconds; "time": due at hour v1
  int FIELD(v1);
  int FIELD(v2);
  std::string FIELD(caption_name);
  std::string FIELD(caption_desc);
};
}  // namespace DataTable::Push::PushTable
using PushRow = DataTable::Push::PushTable::Data;

class DT_KX_Push {
 public:
  static CustomList<PushRow> GetPushTableDataList(std::string_view type);

  void Read(const TableFolder& files);

 private:
  Sheet<PushRow> notifications;
};

}  // namespace palvoro
