#include "meta/templates.h"

#include "core/popup/popup.h"
#include "meta/characters/figures.h"
#include "meta/coupon/popup_coupon.h"

namespace palvoro {

void RegisterMetaTemplates(TemplateRegistry& registry) {
  RegisterFigureTemplates(registry);
  registry.Add(E_PopupPrefab::QF_4001_0_Popup_DayReward, [](Node& root) { root.Add<QFPopup>(); });  // TODO
  registry.Add(E_PopupPrefab::QF_4021_0_Popup_Coupon, BuildCouponPopup);
}

}  // namespace palvoro
