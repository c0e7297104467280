// The calendar, the quests, the wardrobe, the themes, the shop and the gift popups, in long and dense scripts
// on every shape of screen.
#include "core/events/game_event_subject.h"
#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/popup/popup_manager.h"
#include "meta/daily_reward/popup_daily_reward.h"
#include "meta/shop/shop_slot_pref.h"
#include "meta/skins/skin_reward.h"
#include "player/user_data_manager.h"
#include "services/ads/ad_manager.h"
#include "support/stage_scenario.h"

namespace palvoro {
namespace {

// The first id gets a running time limit and goes straight to the special offer's slot; the second
// reaches the subscribe popup inside its EnterInit event.
constexpr int kLookedAtOffer = 101, kLookedAtAdRemoval = 109;

struct LookedAtScreen {
  const char* locale;
  int width, height;
};

class MetaLooks : public StageScenario, public testing::WithParamInterface<LookedAtScreen> {
 protected:
  // A second passes before the check and the picture, so both see the screen after the last tap
  // has taken effect. The trace puts the name of the view into any failure, which matters because
  // one test walks through them all.
  void Look(const std::string& name) {
    SCOPED_TRACE(name);
    Wait(1);
    ExpectNoOverflow();
    // The width is not part of the picture's name, so two parameter sets with the same locale must
    // differ in height. The two German ones give, for example, meta_quests_de_DE_1280 and
    // meta_quests_de_DE_1560.
    Shot(fmt::format("meta_{}_{}_{}", name, GetParam().locale, GetParam().height));
  }
  void CloseAndWait() {
    ClosePopups();
    Wait(0.5);
  }
};

// One long walk in which each part has to leave the lobby uncovered for the next, hence the
// closing and waiting between them.
TEST_P(MetaLooks, NoTextOverflows) {
  options.locale = GetParam().locale;
  options.size = {GetParam().width, GetParam().height};
  StartInLobby(60, [] {
    SetBalance(E_ItemType::Gold, 12345);
    Player().AddItemType(E_ItemType::DailyStar, 4, false, false);
    Player().AddSkin(E_SkinState::Pet, 1, 3001, true, false);
    for (int day = 1; day <= 4; ++day)
      Player().AddDailyStage(false, 2026, 3, day).clearedList = {E_DailyPuzzleDifficulty::Easy};
  });

  Tap("OnClickDailyPuzzle");
  WaitForScreen("Calendar");
  Look("calendar");
  Tap("OnClickDailyBtn");
  WaitForPopup("Difficulty");
  Look("difficulty");
  CloseAndWait();
  using enum E_DailyPuzzleDifficulty;
  // Added only after the first look at the difficulties, so that the popup is seen once without
  // these wins and once with them. The record is held by reference, so the lists below are written
  // into the player's own data.
  UserData::DailyStage& today = Player().AddDailyStage(false, 2026, 3, 7);
  today.clearedList = today.difficultyUnLockedList = {Easy, Normal, Hard};
  Tap("OnClickDailyBtn");
  WaitForPopup("Difficulty");
  Look("difficulty_won");
  CloseAndWait();
  Back();
  WaitForScreen("Lobby");
  CloseAndWait();

  Tap("OnClickArchieveMent");
  WaitForPopup("Quest");
  Look("quests");
  CloseAndWait();

  Tap("OnClickGallery");
  WaitForScreen("Skin");
  Wait(1);
  Tap("OnClickSprite", 2);
  Look("skins");
  Tap("OnClickMissionTuto");
  Look("mission_bonus");
  CloseAndWait();
  Tap("OnClick_SkinTuto");
  Look("outfit_help");
  CloseAndWait();
  Tap("OnClickPet");
  Look("pets");
  Tap("OnClick_SkinTuto");
  Look("pet_help");
  CloseAndWait();
  Back();
  WaitForScreen("Lobby");
  CloseAndWait();

  Tap("OnClickBoneReward");
  Look("pet_offer");
  Tap("CallBack_BoneRewardStart");
  // The reward popup is waited for only after the advertisement has been watched through.
  WatchAdvertisement();
  WaitForPopup("DogReward");
  Wait(1);
  Look("pet_reward");
  CloseAndWait();

  Tap("OnClickTheme");
  Look("themes");
  CloseAndWait();

  WalkTheShop([&](const std::string& tab) { Look(tab); });
  CloseAndWait();

  Player().SetLastStage(20);  // the offer is made on early stages only
  Player().SetLimitedItemTime(kLookedAtOffer, 3600);
  Node* lobby = palvoro::Game().GetCurrentGameObject(E_CurrentUI::Lobby);
  // This slot is initialised by a direct call, while the popups below are loaded first and then
  // told to initialise by an event.
  LoadItem<QFShopSlotPref>(Description(E_PopupPrefab::QF_4026_0_Popup_ShopSpecial), *lobby)
      ->EnterInit(kLookedAtOffer);
  Look("special_offer");
  CloseAndWait();
  LoadPopup(E_PopupPrefab::QF_4014_0_Popup_Subscribe);
  SendGameEvent(GameEventType::EnterInit, kLookedAtAdRemoval);
  Look("ad_removal");
  CloseAndWait();

  LoadPopup<QFPopupDailyReward>(E_PopupPrefab::QF_4001_0_Popup_DayReward);
  SendGameEvent(GameEventType::EnterInit);
  Look("daily_reward");
  Tap("OnClickGiftTwo");
  // With the second that Look waits, the picture is taken three and a half seconds after the tap.
  Wait(2.5);
  Look("daily_reward_open");
  CloseAndWait();

  ADManager::Instance().StartCommonReward(ADType::None, E_ItemType::Magnifying, 2);
  Wait(1.5);
  Look("common_reward");
  CloseAndWait();
  LoadPopup<SkinReward>(E_PopupPrefab::Popup_Skin_Reward);
  SendGameEvent(GameEventType::EnterInit, false, 1002, "bg_city");
  Wait(1);
  Look("skin_reward");
  CloseAndWait();
}

INSTANTIATE_TEST_SUITE_P(
    Readers, MetaLooks,
    testing::Values(LookedAtScreen{"en_US", 720, 1280}, LookedAtScreen{"de_DE", 960, 1280},
                    LookedAtScreen{"th_TH", 720, 1560}, LookedAtScreen{"ko_KR", 720, 1280},
                    LookedAtScreen{"ru_RU", 960, 1280}, LookedAtScreen{"de_DE", 720, 1560},
                    LookedAtScreen{"th_TH", 960, 1280}),
    [](const auto& test) {
      // GoogleTest takes only letters, digits and underscores in these names, and no duplicates:
      // the first becomes en_US_720x1280.
      return fmt::format("{}_{}x{}", test.param.locale, test.param.width, test.param.height);
    });

}  // namespace
}  // namespace palvoro
