/*
 * Holds calculations and lookups on the player's records. The functions keep no state of their own
 * and work on what they are passed.
 */
#include "player/records/record_rules.h"

#include <climits>

#include "core/tables/progress_tables.h"
#include "engine/base/random.h"

namespace palvoro {

int AddClamped(int count, int64_t change) {
  // Clamping follows a 64-bit sum: INT_MAX + 1 is 2147483648 there and comes back as 2147483647.
  return static_cast<int>(std::clamp<int64_t>(count + change, INT_MIN, INT_MAX));
}

E_SkinState SkinKindOfShopIdx(int shopIdx) {
  // 3012 gives 3, a pet, and 2005 gives 2; everything else, 0 included, counts as CharOne.
  switch (shopIdx / 1000) {
    case 3: return E_SkinState::Pet;
    case 2: return E_SkinState::CharTwo;
    default: return E_SkinState::CharOne;
  }
}

E_QuestType SkinQuestOf(E_SkinState kind) {
  switch (kind) {
    case E_SkinState::Pet: return E_QuestType::HadPetSkin;
    case E_SkinState::CharTwo: return E_QuestType::HadZuzuvuSkin;
    default: return E_QuestType::HadDevozSkin;
  }
}

const UserData::SkinData* FindSkin(const UserData::Skins& skins, E_SkinState kind, int idx) {
  const auto* owned = skins.Find(kind);
  if (!owned) return nullptr;
  // The result points into the list, so it must not be kept while skins are added.
  const auto found = std::ranges::find(*owned, idx, &UserData::SkinData::idx);
  return found == owned->end() ? nullptr : &*found;
}

void EnsureBoneRecord(UserData& record, int idx, int shopIdx) {
  record.petRewardDataDict.FindOrAdd(shopIdx, {.idx = idx, .hadBoneReward = kBonesPerRefill});
}

int DrawAnswerRow(const std::vector<Stage>& rows) {
  std::vector<int> answers;
  for (int i = 0; i < std::ssize(rows); ++i)
    if (rows[i].Bonus == 0) answers.push_back(i);
  // Returns an index into rows, not answers: Bonus values 1, 0, 0 leave {1, 2} to draw from. With
  // no answer it is 0, even for empty rows.
  return answers.empty() ? 0 : answers[Rng().Range(0, static_cast<int>(answers.size()))];
}

void CompleteQuestEntries(UserData& record) {
  for (const auto& [type, steps] : DT_KX_Quest::GetQuestAchievementData()) {
    UserData::QuestDatas& quest = record.questDataDict[static_cast<E_QuestType>(type)];
    // Progress in an existing entry stays; only gidx is set anew.
    if (!steps.empty()) quest.gidx = steps[0]->gidx;
  }
  record.questDataDict.FindOrAdd(E_QuestType::DailyQuest);
}

void SetLastDay(UserData::QuestDatas& quest, const DateTime& day) {
  quest.lastDay = day.Day();
  quest.lastMonth = day.Month();
  quest.lastYear = day.Year();
}

}  // namespace palvoro
