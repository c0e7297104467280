// Outfits, pets and themes.
#include "core/popup/popup_manager.h"
#include "core/tables/caption_table.h"
#include "engine/ui/inspect.h"
#include "meta/skins/skin_reward.h"
#include "meta/skins/skin_slot_pref.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "support/stage_scenario.h"

namespace palvoro {
namespace {

using enum E_SkinState;

// Holds the steps for buying and wearing on the skin screen. They act on whatever is being
// previewed, so TryOn comes before BuyPreviewed.
class WardrobeScenario : public StageScenario {
 protected:
  // On an odd stage, so that it is Devoz's turn, and before the lobby makes offers.
  void StartWithGold(int gold) {
    StartInLobby(13, [gold] { SetBalance(E_ItemType::Gold, gold); });
  }
  void OpenSkins() {
    Tap("OnClickGallery");
    WaitForScreen("Skin");
    Wait(1);
  }
  // The slot is a position in the list as it is shown now, not the number of an outfit. Positions
  // shift once something is bought.
  void TryOn(size_t slot) { Tap("OnClickSprite", slot); }
  // The second tap answers the question that the first one brings up. With too little gold the
  // same two taps end in the shop.
  void BuyPreviewed() {
    Tap("OnClickPurchaseBtn");
    Tap("OnClickOneBtn");
    Wait(0.5);
  }
  void LeaveSkins() {
    Back();
    WaitForScreen("Lobby");
    // The lobby may greet the player with offers, which would cover its buttons.
    ClosePopups();
  }
};

TEST_F(WardrobeScenario, OutfitsAreBoughtAndWornAndStarsCannotBeSpent) {
  StartWithGold(400);
  OpenSkins();
  EXPECT_FALSE(HasButton("OnClickPurchaseBtn")) << "it is being worn";
  Shot("skins_first");

  TryOn(1);
  Tap("OnClickPurchaseBtn");
  // This outfit is not for sale for gold: the button brings up a notice, and the balance stays at
  // 400 for the purchase that follows.
  WaitForLabel(Caption("caption242"));
  ClosePopups();

  TryOn(2);
  Wait(1);
  Shot("skins_trying");
  ExpectNoOverflow();
  BuyPreviewed();
  // The outfit costs 300 of the 400.
  EXPECT_EQ(Player().GetGold(), 100);
  EXPECT_EQ(Player().GetSelectedSpineSkinName(CharOne), "devoz_03");

  TryOn(0);
  // For an outfit that is owned, the same button puts it on, without a question or a price.
  Tap("OnClickPurchaseBtn");
  EXPECT_EQ(Player().GetSelectedSpineSkinName(CharOne), "devoz_01");
  TryOn(1);  // what is owned now comes first
  Tap("OnClickPurchaseBtn");
  Tap("OnClickMissionTuto");
  Wait(0.5);
  Shot("skins_missions");
  ClosePopups();
  LeaveSkins();

  Restart();
  WaitForScreen("Lobby");
  EXPECT_EQ(Player().GetGold(), 100);
  // The tap on slot 1 has worn devoz_03 again, which shows that it had moved up from slot 2, and
  // the choice outlives the restart.
  EXPECT_EQ(Player().GetSelectedSpineSkinName(CharOne), "devoz_03");
}

TEST_F(WardrobeScenario, TooFewCoinsLeadToTheShopWhoseBundleIsOwnedButNotWorn) {
  StartWithGold(10);
  OpenSkins();
  TryOn(2);
  BuyPreviewed();
  WaitForScreen("Shop");
  Tap("OnClickSpecialBtn");
  Tap("OnClickPurchase");
  ConfirmPurchase();
  Wait(1);
  // The shop was entered from the skin screen, so the back key returns there and not to the lobby.
  Back();
  WaitForScreen("Skin");
  // The outfit tried on before the detour was neither paid for nor given.
  EXPECT_FALSE(Player().IsHadSkin(CharOne, 3));

  WaitForLabel(Caption("skin_chef"));
  // One slot alone carries this caption, that of outfit 1, although the bundle's outfit is owned
  // by now. Tapping the other caption then puts devoz_05 on.
  EXPECT_EQ(std::ranges::count(VisibleLabels(), Caption("caption111"), &LabelInfo::text), 1);
  for (const LabelInfo& label : VisibleLabels()) {
    if (label.text != Caption("caption111")) continue;
    EXPECT_EQ(label.node->GetInParents<KXSkinSlotPref>()->idx, 1);
  }
  TapLabel(Caption("caption109"));
  EXPECT_EQ(Player().GetSelectedSpineSkinName(CharOne), "devoz_05");
}

TEST_F(WardrobeScenario, APetTradesItsBonesForHintsAndHasNewOnesNextDay) {
  StartWithGold(300);
  OpenSkins();
  Tap("OnClickPet");
  TryOn(0);  // the same index as the outfit on show
  WaitForLabel(Caption("skin_beagle"));
  BuyPreviewed();
  Shot("skins_pet");
  // The pet takes all 300.
  EXPECT_EQ(Player().GetGold(), 0);
  LeaveSkins();

  Tap("OnClickBoneReward");
  Wait(0.5);
  Shot("pet_offer");
  Tap("CallBack_BoneRewardStart");
  // Breaking off the advertisement closes the offer but uses up no bone, so the loop below still
  // finds three.
  SkipAdvertisement();
  WaitForPopupToClose("OneBtn_new");
  EXPECT_EQ(Player().HadBoneReward(), 3);

  for (int hints = 1; hints <= 3; ++hints) {
    Tap("OnClickBoneReward");
    Tap("CallBack_BoneRewardStart");
    WatchAdvertisement();
    WaitForPopup("DogReward");
    Wait(1.2);
    Shot("pet_reward");
    EXPECT_TRUE(HasLabel("1"));
    Tap("OnClickButton_Close");
    // Each hint takes one bone: 2/3 after the first, 0/3 after the third.
    WaitForLabel(fmt::format("{}/3", 3 - hints));
    EXPECT_EQ(Player().AcquiredBoneReward(), hints);
  }
  Tap("OnClickBoneReward");
  // With no bones left the button opens no offer.
  EXPECT_FALSE(HasPopup("OneBtn_new"));

  Restart();
  WaitForScreen("Lobby");
  // Restarting must not refill the bones. Only the new day does, which the 13 hours below bring
  // about.
  EXPECT_EQ(Player().AcquiredBoneReward(), 3);
  StayAway(13 * 3600);
  WaitUntil([] { return Player().HadBoneReward() == 3; }, "new bones");
  EXPECT_EQ(Player().AcquiredBoneReward(), 0);
}

TEST_F(WardrobeScenario, TheBalloonPaysItsCoinsForAnAdvertisement) {
  StartOnStage(13, [] { SetBalance(E_ItemType::Gold, 50); });
  Player().petBalloonType = E_ItemType::Light;  // they alternate
  Player().SetPetRewardShowCount(2);
  Tap("OnClickPetReward");
  Tap("OnClick_VideoBtn");
  WatchAdvertisement();
  WaitForPopupToClose("FreeCoin");
  Restart();
  WaitForScreen("Lobby");
  // The balloon pays 120 on top of the 50, and the sum has to survive the restart.
  EXPECT_EQ(Player().GetGold(), 170);
}

TEST_F(WardrobeScenario, AnEarnedSkinIsShownOffAndItsPopupCallsBackOnce) {
  StartWithGold(0);
  Player().AddItemType(E_ItemType::DailyStar, 30, false, true);
  // The 30 stars just added are enough to earn the painter's skin.
  ASSERT_TRUE(Player().CheckGetSkinByStar());
  // The second has no row, and must still be closable.
  for (const int shopIdx : {1002, 1999}) {
    int calls = 0;
    // The callback holds a reference to this round's counter, so the popup has to be closed before
    // the round ends.
    LoadPopup<SkinReward>(E_PopupPrefab::Popup_Skin_Reward)->SetCloseCallback([&calls] { ++calls; });
    SendGameEvent(GameEventType::EnterInit, false, shopIdx, "bg_city");
    Wait(1.5);
    EXPECT_EQ(HasLabel("30 " + Caption("caption309")), shopIdx == 1002);
    Shot(fmt::format("skin_reward_{}", shopIdx));
    // One round closes by key and the other by button, and either must call back exactly once.
    shopIdx == 1002 ? Back() : Tap("OnClickOK");
    Wait(1);
    EXPECT_EQ(calls, 1);
  }
  OpenSkins();
  WaitForLabel(Caption("skin_painter"));
}

TEST_F(WardrobeScenario, AThemeOpensWithItsStageAndStaysChosen) {
  StartWithGold(0);
  Player().SetLastStage(50);
  Tap("OnClickTheme");
  // At stage 50 both themes are still locked: tapping them leaves the popup open and theme 0 in
  // use.
  WaitForLabel(Caption("caption187", 50));
  for (const char* theme : {"theme_city", "theme_beach"}) TapLabel(Caption(theme));
  Wait(1);
  EXPECT_TRUE(HasPopup("Theme"));
  EXPECT_EQ(Player().CurThemeIdx(), 0);
  Shot("themes");
  Back();

  Player().SetLastStage(51);
  Tap("OnClickTheme");
  TapLabel(Caption("theme_beach"));
  // Choosing a theme that is open leads back to the lobby, so the test waits for its button before
  // it reads the tile colour.
  WaitUntil([&] { return HasButton("OnClickLevel"); }, "the lobby");
  EXPECT_EQ(Logic().stageTileColorText, "tile_beach");
  Restart();
  WaitForScreen("Lobby");
  EXPECT_EQ(Player().CurThemeIdx(), 2);
}

}  // namespace
}  // namespace palvoro
