/*
 * Adds shared skins, stars and star-priced skins to the records of the container passed in.
 * SetStageStar has to run before GetSkinAdated, which compares skin prices with the stars counted
 * there. With SharedSkinToLocalData run first, skins already owned are neither granted again nor
 * counted for quests.
 */
#include "player/storage/migration.h"

#include "core/tables/skin_table.h"
#include "core/tables/stage_tables.h"
#include "core/tables/tuning_tables.h"
#include "player/records/record_rules.h"
#include "player/user_data_manager.h"
#include "puzzle/stage/stage_file.h"

namespace palvoro {
namespace {

// Far more stages than the game has ever had; it keeps a damaged lastStage from stalling the start.
constexpr int kStageLimit = 10'000;

// Tells whether the skin was new.
bool AddByShopIdx(UserData& record, E_SkinState kind, const UserData::SkinData& skin) {
  auto& owned = Ensure(record.skinDataList)[kind];
  // The shop index identifies a skin here, so a second run adds nothing.
  if (std::ranges::count(owned, skin.shopIdx, &UserData::SkinData::shopIdx) > 0) return false;
  owned.push_back(skin);
  return true;
}

}  // namespace

void SharedSkinToLocalData(TotalUserData& container) {
  for (const auto& [kind, skins] : SharedDataManager::Instance().GetSkinData())
    for (const UserData::SkinData& skin : skins)
      for (auto& [name, record] : container.info) AddByShopIdx(record, kind, skin);
}

void SetStageStar(TotalUserData& container) {
  for (const auto language : {E_PuzzleLanguage::Korean, E_PuzzleLanguage::English}) {
    UserData* record = container.info.Find(EnumName(language));
    if (!record) continue;
    // Counted afresh from the points, so running the step again does not add the stars twice.
    record->comboStar = 0;
    for (int stage = 1; stage <= std::min<int>(record->lastStage, kStageLimit); ++stage) {
      const int stars = GetStageStar(*record, stage, language);
      record->stageComboStar[stage] = stars;
      record->comboStar += stars;
    }
  }
}

void GetSkinAdated(TotalUserData& container) {
  for (auto& [name, record] : container.info) {
    const int stars = AddClamped(record.dailyStar, record.comboStar);
    for (const SkinRow* row : DT_KX_Skin::GetSkinTableAll()) {
      // Stars open skins but are not spent: with 30 stars, prices of 10 and 30 are both granted.
      if (row->reward_type != kPricedInStars || row->price > stars) continue;
      const E_SkinState kind = SkinKindOfShopIdx(row->shop_idx);
      if (!AddByShopIdx(record, kind, {.skinState = kind, .idx = row->idx, .shopIdx = row->shop_idx}))
        continue;
      if (kind == E_SkinState::Pet) EnsureBoneRecord(record, row->idx, row->shop_idx);
      if (row->idx != 0) UserDataManager::UpdateQuestData(SkinQuestOf(kind), 1, record);
    }
  }
}

int GetStageStar(const UserData& record, int stage, E_PuzzleLanguage language) {
  const D_Int32* points = record.stageClearBP.Find(stage);
  const auto* row = DT_KX_StageList::GetStageTableStageInfoData(stage);
  if (!points || !row) return 0;
  // Each stage by its own words, whatever is being played: at start-up the logic still counts the story's.
  const int combos = static_cast<int>(ReadStageFile(StageSet::Normal, language, stage).size()) - 1;
  // A file with 6 words gives 5 combos; with a clear_point of 100 and a combo_point of 10, three
  // stars need 150 points.
  return StarsForPoints(
      *points, row->clear_point + DT_KX_Constraints::GetConstraints(Constraints::combo_point) * combos);
}

// Half has to be passed, not just reached. For a need of 100, 100 points give 3 stars, 51 give 2,
// 50 give 1 and 0 give none.
int StarsForPoints(int points, int need) {
  if (points >= need) return 3;
  if (points > need * 0.5) return 2;
  return points > 0 ? 1 : 0;
}

}  // namespace palvoro
