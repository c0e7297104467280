/*
 * Maps the keys of scenes, popups and smaller prefabs to the functions that build them.
 * RegisterMetaTemplates is the entry point: it hands one registry to a helper for each group, then
 * adds the remaining templates itself. Builders are passed as functions, and none is called here.
 * A new template needs its key paired with its builder, in the group it belongs to.
 */
#include "meta/templates.h"

#include "meta/characters/figures.h"
#include "meta/coupon/popup_coupon.h"
#include "meta/daily/calender.h"
#include "meta/daily/dormant/calendar_popup.h"
#include "meta/daily/dormant/daily_puzzle_lobby.h"
#include "meta/daily/dormant/star_progress_pref.h"
#include "meta/daily/month_panel.h"
#include "meta/daily/popup_daily_difficulty.h"
#include "meta/daily/star_pref.h"
#include "meta/daily_reward/popup_daily_reward.h"
#include "meta/pets/popup_dog_reward.h"
#include "meta/pets/popup_pet_ad.h"
#include "meta/quests/popup_quest.h"
#include "meta/rewards/popup_common_reward.h"
#include "meta/shop/dormant_slots.h"
#include "meta/shop/popup_shop.h"
#include "meta/shop/popup_subscribe.h"
#include "meta/shop/shop_normal_slot_pref.h"
#include "meta/shop/shop_slot_pref.h"
#include "meta/shop/special_popup.h"
#include "meta/skins/skin.h"
#include "meta/skins/skin_reward.h"
#include "meta/themes/popup_theme.h"
#include "meta/themes/theme_slot_pref.h"

namespace palvoro {
namespace {

// The calendar is registered as a scene, its inner parts as named prefabs and the difficulty
// choice as a popup, so each key comes from the enum for its sort. The keys have their own
// spellings, such as Calender, Callendar and Dfficulty, and must be copied exactly.
void RegisterDailyPuzzleTemplates(TemplateRegistry& registry) {
  registry.Add(E_ScenePrefab::QF_3003_0_Calender, BuildCalender);
  registry.Add(E_PrefabName::CallendarItems, BuildCallendarItems);
  registry.Add(E_PrefabName::CalenderTable, BuildCalenderTable);
  registry.Add(E_PrefabName::Calenderdays, BuildCalenderdays);
  registry.Add(E_PrefabName::StarPref, BuildStarPref);
  registry.Add(E_PopupPrefab::QF_4025_0_Popup_Dfficulty, BuildDailyDifficultyPopup);

  // Nothing opens these.
  registry.Add(E_ScenePrefab::QF_3002_0_DailyPuzzleLobby, BuildDailyPuzzleLobby);
  registry.Add(E_PrefabName::DailyPuzzleSlotPref, BuildDailyPuzzleSlotPref);
  registry.Add(E_PrefabName::DailyPuzzleRewardSlotPref, BuildDailyPuzzleRewardSlotPref);
  registry.Add(E_PrefabName::StarProgressPref, BuildStarProgressPref);
  registry.Add(E_PopupPrefab::QF_4017_0_Popup_Calender, BuildCalendarPopup);
}

// Key and builder names do not always match: Popup_Subscribe is built by BuildAdRemovalPopup and
// ShopNormalSlotPref by BuildSingleItemSlot. This list is the link between the two.
void RegisterShopTemplates(TemplateRegistry& registry) {
  registry.Add(E_PopupPrefab::QF_4012_0_Popup_Shop, BuildShopPopup);
  registry.Add(E_PrefabName::ShopNormalSlotPref, BuildSingleItemSlot);
  registry.Add(E_PrefabName::ShopBundleSlotPref, BuildBundleSlot);
  registry.Add(E_PopupPrefab::QF_4026_0_Popup_ShopSpecial, BuildSpecialOffer);
  registry.Add(E_PopupPrefab::QF_4014_0_Popup_Subscribe, BuildAdRemovalPopup);

  // Nothing opens these.
  registry.Add(E_PrefabName::ShopPackSlotPref, BuildPackSlot);
  registry.Add(E_PrefabName::ShopUFOPopupSlotPref, BuildOfferPopupSlot);
  registry.Add(E_PopupPrefab::QF_4011_0_Popup_SpellingUfo, BuildSpellingUfoPopup);
  registry.Add(E_PopupPrefab::QF_4010_0_Popup_LimitedProduct, BuildLimitedProductPopup);
}

// Takes in the pet and theme popups as well as the skin screen.
void RegisterWardrobeTemplates(TemplateRegistry& registry) {
  registry.Add(E_ScenePrefab::QF_3004_0_Skin, BuildSkinScreen);
  registry.Add(E_PrefabName::SkinSlotPref, BuildSkinSlot);
  registry.Add(E_PopupPrefab::QF_4022_3_Popup_MissionTuto, BuildMissionBonusPopup);
  registry.Add(E_PopupPrefab::Popup_Skin_Reward, BuildSkinRewardPopup);
  registry.Add(E_PopupPrefab::QF_4000_0_Popup_PetAd, BuildPetAdPopup);
  // Shares the prefix QF_4001_1 with Popup_CommonReward below, so the number alone does not
  // identify a popup.
  registry.Add(E_PopupPrefab::QF_4001_1_Popup_DogReward, BuildDogRewardPopup);
  registry.Add(E_PopupPrefab::QF_4015_0_Popup_Theme, BuildThemePopup);
  // KXPopupTheme loads a row under this key for each theme in its table.
  registry.Add(E_PrefabName::ThemeSlotPref, BuildThemeSlot);
}

}  // namespace

void RegisterMetaTemplates(TemplateRegistry& registry) {
  RegisterFigureTemplates(registry);
  RegisterDailyPuzzleTemplates(registry);
  RegisterShopTemplates(registry);
  RegisterWardrobeTemplates(registry);
  registry.Add(E_PopupPrefab::QF_4001_0_Popup_DayReward, BuildDailyRewardPopup);
  registry.Add(E_PopupPrefab::QF_4018_0_Popup_Quest, BuildQuestPopup);
  registry.Add(E_PrefabName::QuestSlotPref, BuildQuestSlotPref);
  registry.Add(E_PopupPrefab::QF_4021_0_Popup_Coupon, BuildCouponPopup);
  registry.Add(E_PopupPrefab::QF_4001_1_Popup_CommonReward, BuildCommonRewardPopup);
}

}  // namespace palvoro
