/*
 * Loads one sheet per kind of skin and merges their rows by price. An idx is unique only within
 * its sheet. Look-ups across kinds therefore scan the sheets in turn for the shop_idx.
 */
#include "core/tables/skin_table.h"

#include <algorithm>

#include "core/tables/loaded_table.h"

namespace palvoro {

void DT_KX_Skin::Read(const TableFolder& files) {
  skins[E_SkinState::CharOne] = files.ReadSheet("devoz", &SkinRow::idx);
  skins[E_SkinState::CharTwo] = files.ReadSheet("zuzuvu", &SkinRow::idx);
  skins[E_SkinState::Pet] = files.ReadSheet("pet", &SkinRow::idx);
  for (const auto& [state, sheet] : skins)
    allSkinList.insert(allSkinList.end(), sheet.All().begin(), sheet.All().end());
  // Stable, so skins of equal price stay in the order CharOne, CharTwo, Pet, and then of the file.
  std::ranges::stable_sort(allSkinList, {}, &SkinRow::price);
}

const CustomList<SkinRow>& DT_KX_Skin::GetSkinTableList(E_SkinState state) {
  static const CustomList<SkinRow> kNone;
  const auto* sheet = Loaded<DT_KX_Skin>().skins.Find(state);
  return sheet ? sheet->All() : kNone;
}

const CustomList<SkinRow>& DT_KX_Skin::GetSkinTableAll() { return Loaded<DT_KX_Skin>().allSkinList; }

// For an unknown shopIdx the state falls back to CharOne, whose sheet has no such row either, so
// the result is null.
const SkinRow* DT_KX_Skin::GetSkinDataByShopID(int shopIdx) {
  return FirstWhere(GetSkinTableList(GetSkinStateByShopID(shopIdx)), &SkinRow::shop_idx, shopIdx);
}

E_SkinState DT_KX_Skin::GetSkinStateByShopID(int shopIdx) {
  for (const auto& [state, sheet] : Loaded<DT_KX_Skin>().skins)
    if (FirstWhere(sheet.All(), &SkinRow::shop_idx, shopIdx)) return state;
  return E_SkinState::CharOne;
}

}  // namespace palvoro
