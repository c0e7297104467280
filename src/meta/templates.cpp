#include "meta/templates.h"

#include "meta/characters/figures.h"
#include "meta/coupon/popup_coupon.h"

namespace palvoro {

void RegisterMetaTemplates(TemplateRegistry& registry) {
  RegisterFigureTemplates(registry);
  registry.Add(E_PopupPrefab::QF_4021_0_Popup_Coupon, BuildCouponPopup);
}

}  // namespace palvoro
