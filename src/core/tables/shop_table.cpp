/*
 * Loads the products and their items, and looks them up by map or by scan. A product's idx must be
 * unique, while rows of items may share theirs, so that sheet is read without a key check.
 * Filtered lists are built anew on each call and hold pointers into the sheets.
 */
#include "core/tables/shop_table.h"

#include "core/tables/loaded_table.h"

namespace palvoro {
namespace {

constexpr std::string_view kMarket = "googleplay";

}  // namespace

void DT_KX_Shop::Read(const TableFolder& files) {
  productRows = files.ReadSheet("shopiapitem", &ProductRow::idx);
  products = productRows.KeyedBy(&ProductRow::idx);
  items = files.ReadSheet<ProductItemRow>("itemlist");
}

const CustomDic<int, const ProductRow*>& DT_KX_Shop::GetShopIapDataList() {
  return Loaded<DT_KX_Shop>().products;
}

const ProductRow* DT_KX_Shop::GetShopIapDataByIDX(int idx) { return GetShopIapDataList().ValueOr(idx); }

CustomList<ProductItemRow> DT_KX_Shop::GetShopItemListByRefIdx(int refIdx) {
  return AllWhere(Loaded<DT_KX_Shop>().items.All(), &ProductItemRow::idx, refIdx);
}

CustomList<ProductRow> DT_KX_Shop::GetShopIapByMarket() {
  return AllWhere(Loaded<DT_KX_Shop>().productRows.All(), &ProductRow::market_id, kMarket);
}

const ProductRow* DT_KX_Shop::GetShopIapDataByProductID(std::string_view marketProductId) {
  // The filtered list dies with this statement, but the row found lives in the sheet.
  return FirstWhere(GetShopIapByMarket(), &ProductRow::market_product_id, marketProductId);
}

const ProductRow* DT_KX_Shop::GetShopIapDataByProductIDX(int productIdx) {
  return FirstWhere(GetShopIapByMarket(), &ProductRow::product_idx, productIdx);
}

}  // namespace palvoro
