#include "meta/templates.h"

#include "meta/characters/figures.h"
#include "meta/coupon/popup_coupon.h"
#include "meta/daily_reward/popup_daily_reward.h"

namespace palvoro {

void RegisterMetaTemplates(TemplateRegistry& registry) {
  RegisterFigureTemplates(registry);
  registry.Add(E_PopupPrefab::QF_4001_0_Popup_DayReward, BuildDailyRewardPopup);
  registry.Add(E_PopupPrefab::QF_4021_0_Popup_Coupon, BuildCouponPopup);
}

}  // namespace palvoro
