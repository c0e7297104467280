// The outfits of the two characters, and the pets.
#pragma once

#include "core/data/record.h"
#include "core/tables/sheet.h"
#include "player/player_enums.h"

namespace palvoro {

namespace DataTable::Skin::SkinDataTable {
struct Data {
  RECORD;
  int FIELD(idx);                 // within its kind
  int FIELD(shop_idx);            // among all skins
  std::string FIELD(image_name);  // the skeleton's template
  std::string FIELD(skin_name);   // the skin within that skeleton
  std::string FIELD(thumb_name);
  std::string FIELD(char_thumbnail);
  std::string FIELD(caption_id);
  int FIELD(reward_type);  // an E_PurchaseType, or 0 for a skin owned from the start
  int FIELD(price);
  std::string FIELD(flag_name);
  int FIELD(min_stage);
  int FIELD(max_stage);
  std::string FIELD(quest_img);
  std::string FIELD(popup_thumb);
  int FIELD(time_bonus);
  int FIELD(fail_bonus);
  int FIELD(try_bonus);
};
}  // namespace DataTable::Skin::SkinDataTable
using SkinRow = DataTable::Skin::SkinDataTable::Data;

class DT_KX_Skin {
 public:
  static const CustomList<SkinRow>& GetSkinTableList(E_SkinState state);
  // Every skin, cheapest first.
  static const CustomList<SkinRow>& GetSkinTableAll();
  static const SkinRow* GetSkinDataByShopID(int shopIdx);
  // CharOne when there is no such skin.
  static E_SkinState GetSkinStateByShopID(int shopIdx);

  void Read(const TableFolder& files);

 private:
  CustomDic<E_SkinState, Sheet<SkinRow>> skins;
  CustomList<SkinRow> allSkinList;
};

}  // namespace palvoro
