// Small rules about the player's records that the managers and the migration share.
#pragma once

#include <algorithm>

#include "player/records/user_data.h"

namespace palvoro {

// The skin table's reward_type for a price in stars.
inline constexpr int kPricedInStars = static_cast<int>(E_PurchaseType::DailyStar);
inline constexpr int kBonesPerRefill = 3;

// Stops at the ends of the range, so that a huge balance never wraps into a debt.
int AddClamped(int count, int64_t change);

E_SkinState SkinKindOfShopIdx(int shopIdx);
// The quest that counts skins of this kind.
E_QuestType SkinQuestOf(E_SkinState kind);
const UserData::SkinData* FindSkin(const UserData::Skins& skins, E_SkinState kind, int idx);
// Gives a pet its first bones, unless it has had some.
void EnsureBoneRecord(UserData& record, int idx, int shopIdx);

// The index of a random answer among a stage's words. Bonus words have no slots to pay a coin from.
int DrawAnswerRow(const std::vector<Stage>& rows);

// Gives every achievement group of the quest table, and the daily quest, an entry.
void CompleteQuestEntries(UserData& record);
void SetLastDay(UserData::QuestDatas& quest, const DateTime& day);

// The value, made first if it is absent.
template <class T>
T& Ensure(std::optional<T>& value) {
  return value ? *value : value.emplace();
}

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
  return std::ranges::find(list, item) != list.end();
}

// Tells whether the item was new.
template <class T>
bool AddOnce(std::vector<T>& list, const T& item) {
  if (Contains(list, item)) return false;
  list.push_back(item);
  return true;
}

}  // namespace palvoro
