// The skins that the player owns and wears.
#include "core/game/game_manager.h"
#include "core/tables/skin_table.h"
#include "meta/quests/quest_manager.h"
#include "player/records/record_rules.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

// Merges shared skins into the user's own lists, hands out new ones and finds the table row of the
// one worn. GetSkinData is the common entry: it adds what the shared record has and this one
// lacks, and the other methods work on its result. Wear keeps one index selected per kind and
// passes a selected pet on to LogicManager, which the bone methods rely on. A shop index packs
// kind and index together: kind value 2 with index 5 gives 3005.
int ShopIdxOf(E_SkinState kind, int idx) { return (static_cast<int>(kind) + 1) * 1000 + idx; }

// Deselects as it goes, so an index that is not owned leaves the whole kind without a worn skin.
void Wear(std::vector<UserData::SkinData>& owned, E_SkinState kind, int idx) {
  for (UserData::SkinData& skin : owned) {
    skin.isSelect = skin.idx == idx;
    if (skin.isSelect && kind == E_SkinState::Pet) LogicManager::Instance().SetPetShopIdx(skin.shopIdx);
  }
}

// The row of the first skin that is being worn and has one.
const SkinRow* FindWornRow(const std::vector<UserData::SkinData>& owned, const CustomList<SkinRow>& rows) {
  for (const UserData::SkinData& skin : owned) {
    const auto row = std::ranges::find(rows, skin.idx, &SkinRow::idx);
    if (skin.isSelect && row != rows.end()) return *row;
  }
  return nullptr;
}

}  // namespace

// Reading also updates: each call first brings over shared skins that this record lacks. The
// reference leads to the stored lists, so changes made through it are kept in the record.
UserData::Skins& UserDataManager::GetSkinData() {
  UserData::Skins& skins = Ensure(Edit().skinDataList);
  if (!userData) return skins;
  for (const auto& [kind, sharedSkins] : Shared().GetSkinData()) {
    auto& owned = skins[kind];
    for (const UserData::SkinData& skin : sharedSkins) {
      // A skin already owned keeps its own selection.
      if (FindSkin(skins, kind, skin.idx)) continue;
      owned.push_back({.skinState = skin.skinState, .idx = skin.idx, .shopIdx = skin.shopIdx});
      // A pet brought over is put on at once, in place of the one worn; other kinds arrive
      // unselected. With several new pets the last one stays on.
      if (kind == E_SkinState::Pet) Wear(owned, kind, skin.idx);
    }
  }
  return skins;
}

// Can run again without harm to what is owned, since AddSkin refuses a skin that is already there.
void UserDataManager::SetSkinData() {
  const auto addFirst = [this](E_SkinState kind) { AddSkin(kind, 1, ShopIdxOf(kind, 1), true, false); };
  addFirst(E_SkinState::CharOne);
  addFirst(E_SkinState::CharTwo);
  if (!GameManager::Exists() || !Game().getAllSkin) return;

  addFirst(E_SkinState::Pet);
  for (const E_SkinState kind : EnumValues<E_SkinState>()) {
    const auto& rows = DT_KX_Skin::GetSkinTableList(kind);
    for (int idx = 2; idx <= std::ssize(rows); ++idx) AddSkin(kind, idx, ShopIdxOf(kind, idx), false, true);
  }
}

void UserDataManager::SetSkinData(UserData::Skins skins) { Edit().skinDataList = std::move(skins); }

// The selection flag is stored as given and does not take off the skin worn so far; for that,
// SelectSkin has to follow. False means no record or a skin already owned.
bool UserDataManager::AddSkin(E_SkinState kind, int idx, int shopIdx, bool isSelect, bool isUpdateQuest) {
  if (!CheckUserData() || IsHadSkin(kind, idx)) return false;
  GetSkinData()[kind].push_back({kind, isSelect, idx, shopIdx});
  if (kind == E_SkinState::Pet) EnsureBoneRecord(*userData, idx, shopIdx);
  // Starting skins pass false here, so they do not count towards the quest.
  if (idx != 0 && isUpdateQuest) QuestManager::Instance().UpdateQuestData(SkinQuestOf(kind), 1);
  SaveUserData();
  return true;
}

bool UserDataManager::IsHadSkin(E_SkinState kind, int idx) {
  return FindSkin(GetSkinData(), kind, idx) != nullptr;
}

// True only for a skin that is worn at the moment; owning it is not enough.
bool UserDataManager::IsHadSkin_ByShopId(E_SkinState kind, int shopIdx) {
  const auto* owned = GetSkinData().Find(kind);
  return owned && std::ranges::any_of(
                      *owned, [&](const auto& skin) { return skin.isSelect && skin.shopIdx == shopIdx; });
}

bool UserDataManager::SkinIsSelected(E_SkinState kind, int idx) {
  const UserData::SkinData* skin = FindSkin(GetSkinData(), kind, idx);
  return skin && skin->isSelect;
}

void UserDataManager::SelectSkin(E_SkinState kind, int idx) {
  if (auto* owned = GetSkinData().Find(kind)) Wear(*owned, kind, idx);
}

bool UserDataManager::CheckGetSkinByStar() {
  bool granted = false;
  for (const SkinRow* row : DT_KX_Skin::GetSkinTableAll()) {
    if (row->reward_type != kPricedInStars) continue;
    // Leaves the loop at the first price out of reach, so rows priced in stars must stand in
    // rising order of price in the table.
    if (row->price > GetDailyStar()) break;
    const E_SkinState kind = SkinKindOfShopIdx(row->shop_idx);
    // An owned skin is passed over, so it is neither put on again nor counted as granted.
    if (!AddSkin(kind, row->idx, row->shop_idx, false, true)) continue;
    SelectSkin(kind, row->idx);
    granted = true;
  }
  return granted;
}

E_SkinState UserDataManager::CurrentSkinState() const {
  // Odd and even stages alternate the characters: stage 7 gives CharOne, stage 8 CharTwo.
  return CurrentStage() % 2 == 0 ? E_SkinState::CharTwo : E_SkinState::CharOne;
}

const SkinRow* UserDataManager::WornSkinRow(E_SkinState kind) {
  auto* owned = GetSkinData().Find(kind);
  const auto& rows = DT_KX_Skin::GetSkinTableList(kind);
  if (!owned || owned->empty() || rows.empty()) return nullptr;
  // If no worn skin has a table row, the first owned one is put on. The search is then repeated
  // and can still give null when that skin has no row either.
  if (!FindWornRow(*owned, rows)) Wear(*owned, kind, owned->front().idx);
  const SkinRow* row = FindWornRow(*owned, rows);
  // Asking for the pet also makes it the current one and ensures its bone record.
  if (row && kind == E_SkinState::Pet) selectPetShopIdx(*row);
  return row;
}

// Not a plain read: WornSkinRow may change what is worn. Without a row the name is empty.
std::string UserDataManager::GetSelectedSpineName(E_SkinState kind) {
  const SkinRow* row = WornSkinRow(kind);
  return row ? row->image_name : "";
}

std::string UserDataManager::GetSelectedSpineSkinName(E_SkinState kind) {
  const SkinRow* row = WornSkinRow(kind);
  return row ? row->skin_name : "";
}

std::string UserDataManager::GetSelectedThumnailName(E_SkinState kind) {
  const SkinRow* row = WornSkinRow(kind);
  return row ? row->char_thumbnail : "";
}

// Goes by the selection flag alone and looks the row up by shop index, where WornSkinRow passes
// over worn skins without a row.
const SkinRow* UserDataManager::GetSelectedSkin(E_SkinState kind) {
  auto* owned = GetSkinData().Find(kind);
  if (!owned || owned->empty()) return nullptr;
  auto worn = std::ranges::find(*owned, true, &UserData::SkinData::isSelect);
  if (worn == owned->end()) {
    worn = owned->begin();
    Wear(*owned, kind, worn->idx);
  }
  return DT_KX_Skin::GetSkinDataByShopID(worn->shopIdx);
}

std::string UserDataManager::GetSpineSkin(E_SkinSpine slot) const {
  return Read().skinNameList.ValueOr(slot);
}

void UserDataManager::SetSpineSkin(std::string_view slot, const std::string& skinName) {
  // A slot name that cannot be parsed is filed under none.
  Edit().skinNameList[ParseEnum<E_SkinSpine>(slot).value_or(E_SkinSpine::none)] = skinName;
}

void UserDataManager::SetAdSkinDict(E_SkinState kind, int idx) { Edit().adSkinDict[kind].FindOrAdd(idx); }
void UserDataManager::AddCountAdSkinDict(E_SkinState kind, int idx) { ++Edit().adSkinDict[kind][idx]; }

void UserDataManager::RemoveAdSkinDict(E_SkinState kind, int idx) {
  // Looks the kind up first, so removing from an unknown kind does not create an empty entry.
  if (auto* counters = Edit().adSkinDict.Find(kind)) counters->erase(idx);
}

}  // namespace palvoro
