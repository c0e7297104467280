/*
 * Checks two things a pet does during a stage: offering a balloon with a gift, and spending bones
 * on hints. The balloon tests force the stage counter instead of playing stages, and the bone test
 * restarts the game to see that the spending was saved.
 */
#include "core/tables/caption_table.h"
#include "core/tables/skin_table.h"
#include "meta/pets/pet_balloon_panel.h"
#include "meta/pets/pet_item_panel.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "services/store/payment_manager.h"
#include "support/stage_scenario.h"

namespace palvoro {
namespace {

class PetPanelScenario : public StageScenario {
 protected:
  // A count of two makes the next balloon due at once, as if two stages had passed.
  void MakeBalloonDue() { Player().SetPetRewardShowCount(2); }
  void WaitForBalloon(bool shown) {
    WaitUntil([&] { return HasButton("OnClickPetReward") == shown; }, "the balloon");
  }
};

TEST_F(PetPanelScenario, BalloonsComeEverySecondStageAndAlternate) {
  StartOnStage(30);
  Wait(3);
  EXPECT_FALSE(HasButton("OnClickPetReward"));

  MakeBalloonDue();
  WaitForBalloon(true);
  Wait(2);
  Shot("pet_balloon");
  EXPECT_EQ(Player().petBalloonType, E_ItemType::Light);
  WaitForBalloon(false);

  MakeBalloonDue();
  // Nothing here clears this flag, yet the next balloon opens its offer: a purchase holds back a
  // single one.
  PaymentManager::Instance().purchasedSuccess = true;
  Tap("OnClickPetReward");
  EXPECT_EQ(Player().petBalloonType, E_ItemType::Gold);
  EXPECT_FALSE(HasPopup("FreeCoin")) << "not right after a purchase";
  WaitForBalloon(false);

  MakeBalloonDue();
  Tap("OnClickPetReward");
  WaitForPopup("FreeCoin");
  MakeBalloonDue();
  Wait(3);
  // The count stays at two, so the balloon remains due and is merely held back.
  EXPECT_EQ(Player().PetRewardShowCount(), 2) << "none while the offer is open";
}

TEST_F(PetPanelScenario, ThePetSpendsItsLastBoneOnAHintAndSaysSo) {
  StartInLobby(30, [] {
    const SkinRow& pet = *DT_KX_Skin::GetSkinTableList(E_SkinState::Pet).front();
    Player().AddSkin(E_SkinState::Pet, pet.idx, pet.shop_idx, true, false);
    Player().SelectSkin(E_SkinState::Pet, pet.idx);
  });
  Player().SetHadBoneReward(0);
  // The pet's only bone, which the hint has to use up.
  Player().SetAcquiredBoneReward(1);
  TapPlay();
  WaitForLabel(Caption("play_no_bones"));
  Shot("pet_bones");
  EXPECT_EQ(Player().AcquiredBoneReward(), 0);
  for (const Node* pip : PlayScreen().PetItemPanel->pips) EXPECT_FALSE(pip->ActiveSelf());

  Restart();
  WaitForScreen("Lobby");
  EXPECT_EQ(Player().AcquiredBoneReward(), 0) << "a spent bone stays spent";
  EXPECT_EQ(Player().HadBoneReward(), 0);
}

}  // namespace
}  // namespace palvoro
