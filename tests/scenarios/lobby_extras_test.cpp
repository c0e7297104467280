// What the lobby and its map show besides their routes: tips, offers and the passport.
#include "app/probe.h"
#include "core/game/game_manager.h"
#include "core/tables/caption_table.h"
#include "core/tables/guidance_tables.h"
#include "core/tables/skin_table.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "lobby/offers/spot_up.h"
#include "lobby/tips/tooltip_maker.h"
#include "player/user_data_manager.h"
#include "support/tutorial_scenario.h"

namespace palvoro {
namespace {

class LobbyExtras : public TutorialScenario {
 protected:
  static LobbyTooltipMaker& Tips() {
    // Inactive nodes are searched too, so the maker is found while it is switched off.
    return *MainCamera().GetInChildren<LobbyTooltipMaker>(Inactive::Include);
  }
  // The guide row that is being said, or 0.
  int TipOnShow() const {
    // Tips count from 1, which leaves 0 free for silence. The captions are filled with the outfit
    // name for the player's last stage, as the label would not match otherwise.
    for (int tip = 1; tip <= DT_KX_Guide::GetGuideDataCount(); ++tip)
      if (HasLabel(Caption(DT_KX_Guide::GetCaption(tip), StageNation(Player().LastStage())))) return tip;
    return 0;
  }
  static int ArrowOnShow() {
    const auto& arrows = Tips().guidePointArrows;
    const auto shown = std::ranges::find_if(arrows, [](const Node* arrow) { return arrow->ActiveSelf(); });
    // The arrow's place in the list plus one, to match the table's numbering: the third arrow
    // gives 2 + 1 = 3, and none gives 0.
    return shown == arrows.end() ? 0 : static_cast<int>(shown - arrows.begin()) + 1;
  }
  // Goes to the map and back until the lobby is due to consider an offer.
  void EnterForAnOffer() {
    // Makes at least one trip, even if the count is already due. Were every third entry due and
    // the count at 4, two trips would bring it to 6.
    do {
      Tap("OnClickStageList");
      WaitForScreen("StageList");
      // Noted before leaving the map, so the wait below ends on a new entry and not on the old
      // count.
      const int entries = palvoro::Game().LobbyEnterCount;
      Tap("OnClickButtonOne");
      WaitUntil([&] { return palvoro::Game().LobbyEnterCount > entries; }, "the lobby");
    } while (palvoro::Game().LobbyEnterCount % SpotUpGate::FromTable().everyNthEntry != 0);
    Wait(1);
  }
};

TEST_F(LobbyExtras, ATipStaysWithItsArrowUntilItsTimeIsUp) {
  StartInLobby(12);
  for (int round = 0, previous = 0; round < 6; ++round) {
    Tap("OnClickChar");
    Wait(1);
    const int tip = TipOnShow();
    ASSERT_NE(tip, 0);
    // The exchange stores this tip and hands back the one before, so two rounds running may not
    // give the same tip. The first round compares with 0.
    EXPECT_NE(tip, std::exchange(previous, tip));
    EXPECT_EQ(ArrowOnShow(), DT_KX_Guide::GetEffectPoint(tip));
    Tap("OnClickChar");
    Wait(1);
    EXPECT_EQ(TipOnShow(), tip);
    Wait(4);
    // Neither number is negative, so a sum of 0 means that tip and arrow are both gone.
    EXPECT_EQ(TipOnShow() + ArrowOnShow(), 0);
  }
}

TEST_F(LobbyExtras, TipsKeepOutOfTheBoothAndResumeAfterIt) {
  StartInLobby(12);
  Tap("OnClickChar");
  Tap("OnClickPhotoShotUIBtn");
  Wait(1);
  Tap("OnClickChar");
  EXPECT_EQ(TipOnShow(), 0);
  Back();
  Wait(1);
  EXPECT_EQ(TipOnShow() + ArrowOnShow(), 0);
  // No tap is made after the booth, so this tip has to come of itself.
  WaitUntil([this] { return TipOnShow() != 0; }, "a tip", 30);
}

TEST_F(LobbyExtras, NoTipTalksOverATutorial) {
  StartWithUnseen(12, {"camera_lobby"});
  WaitForTutorial("camera_lobby");
  // The label's text is kept for comparison because TipOnShow tells only of the moment it is
  // asked.
  const std::string before = Tips().label->Text();
  Wait(30);  // long enough for the travellers to have shown an emotion or two
  EXPECT_EQ(Tips().label->Text(), before) << "a tip was given";
  EXPECT_EQ(ArrowOnShow(), 0);
}

TEST_F(LobbyExtras, TipsAreDrawnByWeightAndNameTheLocalOutfit) {
  StartInLobby(12);
  constexpr int kDraws = 20000, kPrevious = 2;
  std::map<int, double> share;
  for (int draw = 0; draw < kDraws; ++draw) share[PickTip(kPrevious).value()] += 1.0 / kDraws;
  EXPECT_FALSE(share.contains(kPrevious));
  // Tip 1 sets the scale. If it had weight 10 and a share of 0.2, one unit would be worth 0.02,
  // and a tip of weight 5 should come near 0.1. A share over 20,000 draws has a standard deviation
  // of at most about 0.0035, well inside the 0.015 allowed.
  const double perWeight = share[1] / *DT_KX_Guide::GetRatio(1);
  for (const auto& [tip, drawn] : share) EXPECT_NEAR(drawn, perWeight * *DT_KX_Guide::GetRatio(tip), 0.015);

  const auto& outfits = DT_KX_Skin::GetSkinTableList(E_SkinState::CharOne);
  EXPECT_EQ(StageNation(outfits[2]->min_stage), Caption(outfits[2]->caption_id));
  // A stage below every outfit's first one falls back to the first outfit's name.
  EXPECT_EQ(StageNation(-1), Caption(outfits[0]->caption_id));
}

TEST_F(LobbyExtras, ThePackageIsOfferedFirstAndTheEndOfAdvertisementsNext) {
  StartInLobby(20);
  EnterForAnOffer();
  WaitForLabel(Caption("skin_skier"));
  EXPECT_THAT(probe::Popups(), testing::ElementsAre("4026.0.Popup.ShopSpecial"));
  Shot("offer_package");
  Tap("ClosePopup");
  EnterForAnOffer();
  EXPECT_TRUE(HasButton("OnClickLevel")) << "the day's offer has been made";

  // With the count back at 0 another offer may be made without moving the clock on.
  Player().SetSpotUpCount(0);
  EnterForAnOffer();
  WaitForPopup("Subscribe");
  Shot("offer_no_ads");
}

TEST_F(LobbyExtras, ThePassportScrollsToItsLastPlaceAndLeadsBackToTheMap) {
  StartInLobby(12);
  Tap("OnClickStageList");
  Tap("OnClickPassport");
  Wait(1);
  // The last place must be out of sight at first, or finding it after the drags would prove no
  // scrolling.
  EXPECT_FALSE(HasLabel("Lapland"));
  for (int drag = 0; drag < 4; ++drag) {
    // Each drag carries the finger 600 px, 2400 px in all, with a second's rest between drags.
    Game().Drag({360, 950}, {360, 350});
    Wait(1);
  }
  EXPECT_TRUE(HasLabel("Lapland"));
  ClosePopups();
  WaitForScreen("StageList");
}

}  // namespace
}  // namespace palvoro
