/*
 * Builds the shop's node tree and hands its parts to QFPopupShop. The scenery with background and
 * title fades while the page with tabs and products slides, both on opening and on closing. The
 * product list is a single column inside a scroll view and is left empty here, since the popup
 * loads the slots itself.
 */
#include "core/effects/anim_states.h"
#include "kit/kit.h"
#include "kit/page.h"
#include "meta/shop/popup_shop.h"

namespace palvoro {
namespace {

void BuildShopTabs(QFPopupShop& shop, Node& page) {
  Node& row = page.AddChild("Tabs", {0, -22});
  row.SetScale(1.12f);
  const auto add = [&](float x, const std::string& captionId, Action action) {
    const auto area = kit::TapArea(row, {x, 0}, {200, 64}, std::move(action));
    area.collider.offset.y = -14;
    Node& backBg = kit::Plate(area.face, {0, -24}, {200, 50}, kit::kCream.lip, 16);
    const kit::Tag tab = kit::Page::SheetTab(area.face, captionId);
    // Lifts the lettering clear of the sheet, which hides the tab's foot.
    tab.label.pivot.y = 0.3f;
    // The values follow the order of Tab's fields. The last two are both node handles, so swapping
    // them would still compile but darken the wrong thing.
    return QFPopupShop::Tab{tab.picture, backBg, tab.label.GetNode()};
  };
  // This must stay in the order of E_TapGroup, because UpdateTabUI finds a tab's group by its
  // position. At 204 apart, tap areas 200 wide do not overlap.
  shop.tabs = {add(-204, "shop_tab_special", ACTION(shop, OnClickSpecialBtn)),
               add(0, "shop_tab_bundles", ACTION(shop, OnClickBundleBtn)),
               add(204, "shop_coins", ACTION(shop, OnClickCoinBtn))};
}

}  // namespace

void BuildShopPopup(Node& root) {
  auto& shop = root.Add<QFPopupShop>();
  root.Add<Panel>();
  kit::Blocker(root);
  Node& scenery = root.AddChild("Scenery");
  shop.backGround = kit::Backdrop(scenery, "");
  kit::Text(kit::Anchored(scenery, "Title", Pivot::Top, {-20, -58}), {}, {210, 70}, kit::kTitle.OnScenery(),
            "common_shop");

  const kit::Page page(root, 700);
  BuildShopTabs(shop, page.node);
  const auto list = page.ListSheet(-67, kit::Page::Foot::OverBanner);
  shop.scrollView = list.view;
  shop.table = list.content.Add<TableLayout>(1, Vec2(0, 14), Pivot::Top);

  Clip appear("popup_shop_appear", kit::kMoveSeconds),
      disappear(AnimState(E_Anim::popup_shop_disappear), kit::kMoveSeconds);
  kit::SlideIn(kit::FadeIn(appear, scenery), page.node, {0, -300});
  // OnClickButton_Close only plays this clip, so without the event at its end the popup would
  // slide out of view and never be closed.
  kit::SlideOut(kit::FadeOut(disappear, scenery), page.node, {0, -300})
      .Event(disappear.length, ACTION(shop, OnClickButtonCloseCallback));
  shop.mainAnimator = root.Add<Animator>().AddDefault(appear).Add(disappear);
}

}  // namespace palvoro
