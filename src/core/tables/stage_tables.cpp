/*
 * Reads the stage, category and group sheets once per puzzle language, and the photo sheet once
 * for all. PuzzleCopy picks the copy at each call, so a pointer obtained before a change of
 * language still refers to the former copy. Both stage tables share the look-ups of StageLookUps,
 * each against its own loaded data. Some look-ups go through maps built while reading; the rest
 * scan the rows.
 */
#include "core/tables/stage_tables.h"

#include "core/tables/loaded_table.h"

namespace palvoro {
namespace {

int ForPuzzleLanguage(int english, int korean, int french) {
  // PuzzleCopy must be 0, 1 or 2, as the index is not checked. With the story's default last
  // stages 484, 198 and 484, copy 1 gives 198.
  return std::array{english, korean, french}[PuzzleCopy()];
}

}  // namespace

template <class Table>
void StageLookUps<Table>::ReadStages(const TableFolder& files) {
  for (size_t copy = 0; copy < stages.size(); ++copy) {
    auto& [rows, byIdx, byGroup] = stages[copy];
    rows = files.ReadSheet(std::string("stageinfo") + kPuzzleSuffixes[copy], &StageRow::idx);
    // Both maps hold pointers into rows, so they must be built after it is filled. Stages that
    // share a gidx land in one group, in file order.
    byIdx = rows.KeyedBy(&StageRow::idx);
    byGroup = rows.GroupedBy(&StageRow::gidx);
  }
}

template <class Table>
auto StageLookUps<Table>::CurrentStages() -> const Stages& {
  return Loaded<Table>().stages[PuzzleCopy()];
}

template <class Table>
CustomList<StageRow> StageLookUps<Table>::GroupByGroupWhere(int StageRow::*field, int value) {
  // Stages come out group by group, in the order in which the groups first appear, not in plain
  // file order: matching rows a, b, c with gidx 1, 2, 1 give a, c, b.
  CustomList<StageRow> found;
  for (const auto& [gidx, group] : CurrentStages().byGroup)
    for (const StageRow* stage : AllWhere(group, field, value)) found.push_back(stage);
  return found;
}

template <class Table>
const StageRow* StageLookUps<Table>::GetStageTableStageInfoData(int idx) {
  return CurrentStages().byIdx.ValueOr(idx);
}

template <class Table>
const StageRow* StageLookUps<Table>::GetStageTableStageInfoData(int gidx, int subOrderIdx) {
  return FirstWhere(GetStageTableStageInfoList(gidx), &StageRow::sub_order_idx, subOrderIdx);
}

template <class Table>
const StageRow* StageLookUps<Table>::GetStageTableStageInfoData_ForBeforeStage(int idx) {
  // Follows the chain backwards: if stage 4 has next_idx 5, asking for 5 gives stage 4. A stage
  // that no row points to gives null.
  return FirstWhere(CurrentStages().rows.All(), &StageRow::next_idx, idx);
}

template <class Table>
const StageRow* StageLookUps<Table>::GetStageTableStageInfoData_ForOrder(int orderIdx) {
  return FirstWhere(CurrentStages().rows.All(), &StageRow::order_idx, orderIdx);
}

template <class Table>
const CustomDic<int, CustomList<StageRow>>& StageLookUps<Table>::GetStageTableStageInfoList() {
  return CurrentStages().byGroup;
}

template <class Table>
const CustomList<StageRow>& StageLookUps<Table>::GetStageTableStageInfoList(int gidx) {
  // An unknown gidx gives a shared empty list, so the reference is valid either way.
  return GroupOf(CurrentStages().byGroup, gidx);
}

template <class Table>
CustomList<StageRow> StageLookUps<Table>::GetStageTableStageInfoListByThemeIdx(int themeIdx) {
  return GroupByGroupWhere(&StageRow::theme_gidx, themeIdx);
}

template <class Table>
CustomList<StageRow> StageLookUps<Table>::GetStageTableStageInfoListByPhotoIdx(int photoIdx) {
  return GroupByGroupWhere(&StageRow::photo_gidx, photoIdx);
}

// The template's members are defined in this file, so a table that derives from it needs its
// instantiation here to link.
template class StageLookUps<DT_KX_StageList>;
template class StageLookUps<DT_KX_Storymode>;

void DT_KX_StageList::Read(const TableFolder& files) {
  ReadStages(files);
  for (size_t copy = 0; copy < maps.size(); ++copy) {
    auto& [categoryRows, categories, groups] = maps[copy];
    const std::string suffix = kPuzzleSuffixes[copy];
    categoryRows = files.ReadSheet("category" + suffix, &CategoryRow::idx);
    categories = categoryRows.KeyedBy(&CategoryRow::idx);
    groups = files.ReadSheet("group" + suffix, &GroupRow::idx);
  }
  values = files.ReadValues<Values>();
}

const DT_KX_StageList::Map& DT_KX_StageList::CurrentMap() {
  return Loaded<DT_KX_StageList>().maps[PuzzleCopy()];
}

const CustomDic<int, const CategoryRow*>& DT_KX_StageList::GetStageTableCategoryList() {
  return CurrentMap().categories;
}

CustomList<GroupRow> DT_KX_StageList::GetStageTableGroupList(int category) {
  return AllWhere(CurrentMap().groups.All(), &GroupRow::gidx, category);
}

const GroupRow* DT_KX_StageList::GetStageTableGroupData(int idx) {
  return FirstWhere(CurrentMap().groups.All(), &GroupRow::idx, idx);
}

const GroupRow* DT_KX_StageList::GetStageTableGroupData_ByStageID(int stage) {
  const StageRow* row = GetStageTableStageInfoData(stage);
  // A stage's gidx is the idx of its group, whereas a group's own gidx is its category.
  return row ? GetStageTableGroupData(row->gidx) : nullptr;
}

int DT_KX_StageList::GetStageTableLastStageID() {
  const Values& last = Loaded<DT_KX_StageList>().values;
  return ForPuzzleLanguage(last.stageTable_LastStageID, last.stageTable_LastStageID_KR,
                           last.stageTable_LastStageID_FR);
}

void DT_KX_Storymode::Read(const TableFolder& files) {
  ReadStages(files);
  values = files.ReadValues<Values>();
}

int DT_KX_Storymode::GetLastStageIdx() {
  const Values& last = Loaded<DT_KX_Storymode>().values;
  return ForPuzzleLanguage(last.lastStageIdxEn, last.lastStageIdxKr, last.lastStageIdxFr);
}

int DT_KX_Storymode::GetLastGroupIdx() {
  const Values& last = Loaded<DT_KX_Storymode>().values;
  return ForPuzzleLanguage(last.lastStageGroupEn, last.lastStageGroupKr, last.lastStageGroupFr);
}

int DT_KX_Storymode::GetStageTableLastStageID() {
  const Values& last = Loaded<DT_KX_Storymode>().values;
  // Only the first value differs from GetLastStageIdx: copy 0 reads stageTable_LastStageID.
  return ForPuzzleLanguage(last.stageTable_LastStageID, last.lastStageIdxKr, last.lastStageIdxFr);
}

bool DT_KX_Storymode::IsDevoz(int idx) {
  const StageRow* stage = GetStageTableStageInfoData(idx);
  // The null test must come first, as the right side reads the stage.
  return !stage || ForPuzzleLanguage(stage->gender_en, stage->gender_kr, stage->gender_fr) == 0;
}

void DT_KX_Photostory::Read(const TableFolder& files) {
  rows = files.ReadSheet("reward", &PhotoRow::idx);
  photos = rows.KeyedBy(&PhotoRow::idx);
}

const CustomDic<int, const PhotoRow*>& DT_KX_Photostory::GetPhotoStoryTableDict() {
  return Loaded<DT_KX_Photostory>().photos;
}

}  // namespace palvoro
