/*
 * Plays the stage map through the running game with taps, swipes and the back key, then reads the
 * result from the scene under the main camera. The tests start with OpenMapAt, which enters the
 * lobby at a given stage and opens the map. A closed group has no stage buttons in the scene, so
 * OpenStages shows both which group is open and how far the player has come.
 */
#include "core/loading/load_manager.h"
#include "engine/scene/scenes.h"
#include "lobby/stage_map/stage_list.h"
#include "lobby/stage_map/stage_numb.h"
#include "lobby/stage_map/stage_numb_slot_pref.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "support/scenario.h"

namespace palvoro {
namespace {

class StageMap : public Scenario {
 protected:
  void OpenMapAt(int stage, const std::function<void()>& prepare = {}) {
    StartInLobby(stage, prepare);
    Tap("OnClickStageList");
    WaitForScreen("StageList");
    Wait(1);
  }
  // The numbers on the stage buttons that can be played.
  static std::vector<int> OpenStages() {
    std::vector<int> numbers;
    for (const auto* stage : MainCamera().GetAllInChildren<QFStageNumbSlotPref>())
      if (stage->button->Enabled()) numbers.push_back(std::stoi(stage->nameLabel->Text()));
    return numbers;
  }
  // Counts from 1, with ten stages to a group: stage 121 is in group 13, which is element 12.
  static QFStageSlotPref& Group(size_t number) {
    return *MainCamera().GetAllInChildren<QFStageSlotPref>().at(number - 1);
  }
  void ScrollToTheTop() {
    for (int swipe = 0; swipe < 12; ++swipe) Game().Drag({360, 300}, {360, 1100});
    Wait(2);
  }
};

TEST_F(StageMap, OpensOnThePlayersGroupWithOneGroupOpenAtATime) {
  OpenMapAt(23);
  EXPECT_EQ(OpenStages(), (std::vector{21, 22, 23}));
  EXPECT_TRUE(Group(2).badgeSprite->Enabled());
  EXPECT_FALSE(Group(3).badgeSprite->Enabled());

  TapLabel("31 - 40");
  Wait(1);
  EXPECT_EQ(MainCamera().GetAllInChildren<QFStageNumbSlotPref>().size(), 10u);
  // A locked group still builds its ten buttons, but none is enabled.
  EXPECT_TRUE(OpenStages().empty());
  Shot("map_locked");
  TapLabel("31 - 40");
  Wait(1);
  EXPECT_FALSE(MainCamera().GetInChildren<QFStageNumbSlotPref>());
  Shot("map_closed");

  // Leaving, by key or by button, leaves nothing behind on the back key.
  Back();
  WaitForScreen("Lobby");
  ClosePopups();
  Tap("OnClickStageList");
  WaitForScreen("StageList");
  EXPECT_EQ(OpenStages(), (std::vector{21, 22, 23}));
  Tap("OnClickButtonOne");
  WaitForScreen("Lobby");
  ClosePopups();
  // An entry left behind by the map would take this key press, and the question about quitting
  // would not appear.
  Back();
  WaitForLabel("Leave the game?");
}

TEST_F(StageMap, StarsAreAddedUpOnceTheirGroupIsInSightAndGoldStaysCurrent) {
  OpenMapAt(200, [] {
    // Nine stages with three stars give 27 of 30.
    for (int stage = 121; stage <= 129; ++stage) Player().SetStarCount(3, stage);
  });
  EXPECT_EQ(OpenStages().front(), 191);
  // Stage 200 opens the map far from group 13, whose sum is not worked out yet. The backslash
  // keeps the two question marks and the slash from forming a trigraph.
  EXPECT_EQ(Group(13).starPointLb->Text(), "?\?/30");
  ScrollToTheTop();
  EXPECT_EQ(Group(13).starPointLb->Text(), "27/30");

  Player().AddItemType(E_ItemType::Gold, 777, true, true);
  EXPECT_EQ(MainCamera().GetInChildren<QFStageList>()->gold.goldTextLb->Text(), "777");
}

TEST_F(StageMap, AnEarlierStageIsReplayedWithoutLosingProgress) {
  OpenMapAt(4);
  TapLabel("2");
  EXPECT_EQ(WaitForBoard().stage, 2);
  EXPECT_FALSE(MainCamera().GetInChildren<QFStageList>());
  ClearStage();
  WaitUntil([] { return Logic().GameClear(); }, "the stage to count as cleared");
  Wait(5);

  Restart();
  WaitForScreen("Lobby");
  ClosePopups();
  Tap("OnClickLevel");
  // Clearing stage 2 again must not set the player back to stage 3.
  EXPECT_EQ(WaitForBoard().stage, 4);
}

TEST_F(StageMap, TheScreenOfASingleGroupTakesTheMapsPlaceAndGivesItBack) {
  OpenMapAt(13);
  for (const bool byKey : {true, false}) {
    LoadScreen<QFStageNumb>(E_ScenePrefab::QF_3001_4_StageNumb)
        ->Init(kDefaultRenderQueue, *DT_KX_StageList::GetStageTableGroupData(1));
    Wait(0.5);
    // The exact list shows that the map's own buttons, 11 to 13, are gone meanwhile.
    EXPECT_EQ(OpenStages(), (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    byKey ? Back() : Tap("OnClickButtonOne");
    Wait(0.5);
    EXPECT_EQ(OpenStages(), (std::vector{11, 12, 13}));
  }
}

}  // namespace
}  // namespace palvoro
