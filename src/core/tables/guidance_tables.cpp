/*
 * Answers look-ups in the tutorial, guide and push tables. Each Read stores its sheets, and the
 * getters search those rows anew at every call, through Loaded. A table that did not load is an
 * empty one, so its look-ups find nothing instead of failing. Rows are handed out as pointers into
 * the table, not as copies.
 */
#include "core/tables/guidance_tables.h"

#include "core/tables/loaded_table.h"

namespace palvoro {

void DT_KX_Tutorial::Read(const TableFolder& files) {
  steps = files.ReadSheet("tutorial", &TutorialRow::idx);
  locks = files.ReadSheet("content_lock", &ContentLockRow::name);
}

const TutorialRow* DT_KX_Tutorial::GetTutorialTableData(int idx) {
  return FirstWhere(Loaded<DT_KX_Tutorial>().steps.All(), &TutorialRow::idx, idx);
}

CustomList<TutorialRow> DT_KX_Tutorial::GetTutorialTableData_AboutType(std::string_view startCond) {
  return AllWhere(Loaded<DT_KX_Tutorial>().steps.All(), &TutorialRow::start_cond, startCond);
}

CustomList<TutorialRow> DT_KX_Tutorial::GetTutorialTableData_ByGidx(int gidx) {
  return AllWhere(Loaded<DT_KX_Tutorial>().steps.All(), &TutorialRow::gidx, gidx);
}

const ContentLockRow* DT_KX_Tutorial::GetTutorialTableContentLockData(std::string_view name) {
  // The name has to match whole; null means that no lock row carries it.
  return FirstWhere(Loaded<DT_KX_Tutorial>().locks.All(), &ContentLockRow::name, name);
}

void DT_KX_Guide::Read(const TableFolder& files) { tips = files.ReadSheet("guide", &GuideRow::idx); }

const GuideRow* DT_KX_Guide::GetGuideTableData(int idx) {
  return FirstWhere(Loaded<DT_KX_Guide>().tips.All(), &GuideRow::idx, idx);
}

// The number of rows, which is also the highest idx only while the tips are numbered from 1
// without a gap.
int DT_KX_Guide::GetGuideDataCount() { return std::ssize(Loaded<DT_KX_Guide>().tips.All()); }

std::optional<int> DT_KX_Guide::GetRatio(int idx) {
  const GuideRow* tip = GetGuideTableData(idx);
  // An empty optional keeps a missing tip apart from a tip whose ratio is 0.
  return tip ? std::optional(tip->ratio) : std::nullopt;
}

std::optional<int> DT_KX_Guide::GetEffectPoint(int idx) {
  const GuideRow* tip = GetGuideTableData(idx);
  // Here 0 is a real answer, a tip without an arrow, while an empty optional means that there is
  // no such tip.
  return tip ? std::optional(tip->effect_point) : std::nullopt;
}

std::string DT_KX_Guide::GetCaption(int idx) {
  const GuideRow* tip = GetGuideTableData(idx);
  // The result is an id, not the wording; Caption() turns it into text and accepts the empty id
  // without a report.
  return tip ? tip->caption_id : "";
}

void DT_KX_Push::Read(const TableFolder& files) { notifications = files.ReadSheet<PushRow>("push"); }

CustomList<PushRow> DT_KX_Push::GetPushTableDataList(std::string_view type) {
  return AllWhere(Loaded<DT_KX_Push>().notifications.All(), &PushRow::type, type);
}

}  // namespace palvoro
