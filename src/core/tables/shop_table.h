// What the shop sells, and the items that each product grants.
#pragma once

#include <string_view>

#include "core/data/record.h"
#include "core/tables/sheet.h"

namespace palvoro {

namespace DataTable::Shop::ShopDataTable {
// "0" in place of a caption or a picture means none.
struct ShopIapItemData {
  RECORD;
  int FIELD(idx);
  int FIELD(order_idx);
  int FIELD(tap_group);  // the shop's tab
  int FIELD(product_idx);
  std::string FIELD(market_id);
  std::string FIELD(market_product_id);
  std::string FIELD(product_id);
  int FIELD(product_refgidx);  // key of its items
  std::string FIELD(name_cap);
  std::string FIELD(desc_cap);
  std::string FIELD(product_img);
  std::string FIELD(product_bg_img);
  std::string FIELD(bg_color);
  std::string FIELD(additional_img);
  int FIELD(min_stage);
  int FIELD(max_stage);
  std::string FIELD(label_pricetag);
  int FIELD(time);
  std::string FIELD(frame);
  int FIELD(sale_value);
  int FIELD(product_limit);
};

struct ShopItemList {
  RECORD;
  int FIELD(idx);       // the product's product_refgidx
  int FIELD(itm_type);  // an E_ItemType
  int FIELD(itm_v1);    // the amount
  int FIELD(itm_v2);    // a skin's shop index
};
}  // namespace DataTable::Shop::ShopDataTable
using ProductRow = DataTable::Shop::ShopDataTable::ShopIapItemData;
using ProductItemRow = DataTable::Shop::ShopDataTable::ShopItemList;

class DT_KX_Shop {
 public:
  static const CustomDic<int, const ProductRow*>& GetShopIapDataList();
  static const ProductRow* GetShopIapDataByIDX(int idx);
  static CustomList<ProductItemRow> GetShopItemListByRefIdx(int refIdx);

  // These three see only the products of the store that this build sells through.
  static CustomList<ProductRow> GetShopIapByMarket();
  static const ProductRow* GetShopIapDataByProductID(std::string_view marketProductId);
  static const ProductRow* GetShopIapDataByProductIDX(int productIdx);

  void Read(const TableFolder& files);

 private:
  Sheet<ProductRow> productRows;
  CustomDic<int, const ProductRow*> products;
  Sheet<ProductItemRow> items;
};

}  // namespace palvoro
