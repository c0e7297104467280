/*
 * Starts the game on prepared saves and checks what the lobby shows, where its buttons lead and
 * whether its texts fit. A test sets the player's data, taps a button by its action name and waits
 * for the screen, popup or label that should follow; WaitForLobby then brings it back to a lobby
 * ready for the next tap. Where the message sent matters more than the screen, ListenInsteadOf
 * puts an event spy in the screen's place and Heard hands over what it received. That swap must be
 * made before the tap that loads the screen.
 */
#include "lobby/lobby/lobby.h"

#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/popup/popup.h"
#include "core/tables/caption_table.h"
#include "core/tables/skin_table.h"
#include "core/tables/stage_tables.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/scenes.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "support/game_fixture.h"
#include "support/scenario.h"

namespace palvoro {
namespace {

class Lobby : public Scenario {
 protected:
  static void AdoptAPet() {
    const SkinRow& beagle = *DT_KX_Skin::GetSkinTableList(E_SkinState::Pet).front();
    Player().AddSkin(E_SkinState::Pet, beagle.idx, beagle.shop_idx, true, false);
  }
  static std::string TravellerOnShow() { return MainCamera().GetInChildren<Skeleton>()->Skin(); }
  // Puts a listener in the place of a screen or popup, to see what the lobby tells it.
  void ListenInsteadOf(auto prefab, GameEventType type) {
    // The function runs when the prefab is loaded, not here, so listener stays empty until the
    // lobby opens that screen. The popup component lets the bare root stand in for a popup as
    // well.
    LoadManager::Instance().PrefabList.Add(prefab, [this, type](Node& root) {
      root.Add<QFPopup>();
      listener = root.Add<EventSpy>();
      listener->RegisterGameEvent(type);
    });
  }
  GameEvent& Heard() {
    WaitUntil([this] { return listener && !listener->received.empty(); }, "word from the lobby");
    // Returned by reference and still kept in the list, so repeated calls read on in the same
    // first event.
    return listener->received.front();
  }
  void WaitForLobby() {
    WaitForScreen("Lobby");
    // Popups go first, since one lying over the lobby can keep its play button out of reach.
    ClosePopups();
    WaitUntil([this] { return HasButton("OnClickLevel"); }, "the lobby's buttons");
  }

  Handle<EventSpy> listener;
};

TEST_F(Lobby, ShowsWhoseTurnItIsAndKeepsTheDailyPuzzleForLater) {
  StartInLobby(6);
  WaitForLabel("Stage 6");
  EXPECT_EQ(TravellerOnShow(), "zuzuvu_01");
  EXPECT_FALSE(HasButton("OnClickDailyPuzzle"));
  Shot("lobby_new");

  // Stage 6 is marked as cleared and 7 becomes both the last and the current stage. The restart
  // makes the lobby build itself from that data, with the other traveller and the daily puzzle.
  Player().SetClearStageList(6);
  Player().SetLastStage(7);
  Player().setStage(7);
  Restart();
  WaitForLobby();
  WaitForLabel("Stage 7");
  EXPECT_EQ(TravellerOnShow(), "devoz_01");
  WaitUntil([this] { return HasButton("OnClickDailyPuzzle"); }, "the daily puzzle's button");
}

TEST_F(Lobby, TheDailyRewardGreetsTheFirstEntryOfARunButNotAReturnFromTheStory) {
  PrepareSave(12);
  Start();
  WaitForPopup("DayReward");
  WaitForLobby();

  Tap("OnClickStory");
  WaitForBoard();
  EXPECT_TRUE(Logic().StoryMode);
  // 24 * 60 * 60 = 86,400 seconds, a full day, so a missing reward is owed to the return from the
  // story and not to the date.
  StayAway(24 * 60 * 60);
  ClosePopups();
  LoadScreen(E_ScenePrefab::QF_3000_0_Lobby);
  SendGameEvent(GameEventType::EnterInit);
  EXPECT_FALSE(HasPopup("DayReward"));
  EXPECT_FALSE(Logic().StoryMode);
}

TEST_F(Lobby, LeadsToItsPopupsAndToTheNextStage) {
  StartInLobby(12);
  for (const auto& [button, popup] : {std::pair("OnClickButtonOne", "Settings"),
                                      {"OnClickRanking", "Ranking"},
                                      {"OnClickFBConnect", "ConnectFB"}}) {
    Tap(button);
    WaitForPopup(popup);
    ClosePopups();
    WaitForLobby();
  }
  Tap("OnClickLevel");
  EXPECT_EQ(WaitForBoard().stage, 12);
  // The lobby must be gone from the scene, not merely hidden behind the board.
  EXPECT_FALSE(MainCamera().GetInChildren<QFLobby>());
  Shot("lobby_to_stage");
}

TEST_F(Lobby, TheSkinScreenOpensOnTheTravellerOnShowOrOnThePets) {
  // Stages 7 and 8 have different travellers, hence tabs 0 and 1. The pet button gives tab 2 on
  // stage 8, where the gallery button gives 1.
  for (const auto& [stage, button, tab] :
       {std::tuple(7, "OnClickGallery", 0), {8, "OnClickGallery", 1}, {8, "OnClickPetBox", 2}}) {
    // A fresh folder for each case, so that the save of the case before does not decide the stage.
    options.dataDir = NewTempFolder();
    StartInLobby(stage);
    ListenInsteadOf(E_ScenePrefab::QF_3004_0_Skin, GameEventType::EnterInit);
    Tap(button);
    EXPECT_EQ(Heard().ReadInt(), tab);
    EXPECT_FALSE(MainCamera().GetInChildren<QFLobby>());
    Kill();
  }
}

TEST_F(Lobby, WithNoPlaysLeftTheStoryOpensItsPhotoAndTheLobbyWaitsUnderneath) {
  StartInLobby(12);
  while (Player().GetRemainStoryCount() > 0) Player().UseStoryCount();
  // Raised beforehand so that the check below can tell that opening the photo lowers it.
  Player().SetAlarmDataDict(E_Alarm::Share, true);
  ListenInsteadOf(E_PopupPrefab::QF_4016_0_Popup_Share, GameEventType::OpenShareBigPhoto);
  Tap("OnClickStory");
  // The event is read in the order it was written: the photo's name first, then the number.
  EXPECT_EQ(Heard().ReadString(), "photo_01");
  EXPECT_EQ(Heard().ReadInt(), 1);
  EXPECT_FALSE(Player().GetAlarmDataDict().ValueOr(E_Alarm::Share));
  EXPECT_FALSE(HasButton("OnClickLevel"));
  // The spy does nothing on closing, so the test itself sends the word that brings the lobby's
  // buttons back.
  SendGameEvent(GameEventType::LobbyUI_Open);
  WaitForLobby();
}

TEST_F(Lobby, BonesCountDownAndTheLabelFollowsTheRefill) {
  StartInLobby(12, AdoptAPet);
  WaitForLabel("3/3");
  Player().SetHadBoneReward(0);
  WaitForLabel("0/3");
  // The colon belongs to the countdown, which shows while bones are spent and goes once they are
  // refilled.
  EXPECT_TRUE(HasLabel(" : "));
  Shot("lobby_bones");
  Tap("OnClickBoneReward");
  EXPECT_TRUE(probe::Popups().empty());

  // A reset date long past makes the refill due at once, and the label must follow without a new
  // entry to the lobby.
  Player().GetPetRewardData(3001)->petRewardResetDate = DateTime(2020, 1, 1);
  WaitForLabel("3/3");
  EXPECT_FALSE(HasLabel(" : "));
}

TEST_F(Lobby, AFinishedStoryNamesTheStageThatOpensTheNextChapter) {
  StartInLobby(12, [] {
    Player().CheckSetStoryStage();
    // Goes through an ordered copy, because setting a chapter's stage may change the player's own
    // map during the loop.
    for (const auto& [chapter, stage] : OrderedMap<int, int>(Player().GetAllCurrentStoryStage()))
      Player().SetCurStoryStage(chapter, -1, true);
  });
  // With two chapters finished, next is 3 and the label reads "3-1".
  const int next = static_cast<int>(Player().GetAllCurrentStoryStage().size()) + 1;
  WaitForLabel(std::to_string(next) + "-1");
  Tap("OnClickStory");
  WaitForLabel(Caption("caption324", DT_KX_Photostory::GetPhoto(next)->stage_idx));
}

TEST_F(Lobby, EachSideScreenIsLeftByTheTopBar) {
  StartInLobby(27);
  for (const auto& [button, screen] : {std::pair("OnClickTheme", "Theme"),
                                       {"OnClickShare", "Share"},
                                       {"OnClickGallery", "Skin"},
                                       {"OnClickDailyPuzzle", "Calendar"},
                                       {"OnClickShop", "Shop"}}) {
    SCOPED_TRACE(screen);
    Tap(button);
    WaitForScreen(screen);
    Wait(1);
    // The same action opens the settings in the lobby, so the wait for the side screen has to come
    // first.
    Tap("OnClickButtonOne");
    Wait(1);
    ClosePopups();
    WaitForLobby();
  }
}

TEST_F(Lobby, TheTopBarRestsWhileTheLobbyMakesWayForTheShop) {
  StartInLobby(12);
  // The handler is called directly and the button looked for at once, so the check falls while the
  // lobby is still leaving.
  MainCamera().GetInChildren<QFLobby>()->OnClickShop();
  EXPECT_FALSE(HasButton("OnClickButtonOne"));
}

TEST_F(Lobby, OfflineTheShopExplainsItselfAndTheLobbyStays) {
  StartInLobby(12);
  Device().SetOffline(true);
  Tap("OnClickShop");
  WaitForLabel(Caption("caption112"));
  // Passes only if the screen is still the lobby, so the shop must not have replaced it.
  WaitForLobby();
}

TEST_F(Lobby, LobbyAndMapFitEveryShapeOfScreen) {
  constexpr int kCity = 0, kBeach = 2, kSnow = 6, kNight = 7;
  // At a width of 720 the heights run from 960, which is 3:4, to 1680, which is 9:21.
  const std::tuple<int, const char*, int> screens[] = {
      {1280, "en_US", kCity},  {960, "de_DE", kNight},  {1560, "th_TH", kSnow}, {1280, "ko_KR", kNight},
      {1680, "ru_RU", kBeach}, {1152, "fr_FR", kBeach}, {1440, "en_US", kSnow}, {1480, "de_DE", kCity}};
  for (const auto& [height, locale, theme] : screens) {
    const std::string name = fmt::format("{}_{}", locale, height);
    SCOPED_TRACE(name);
    options.dataDir = NewTempFolder();
    options.size = {720, height};
    options.locale = locale;
    StartInLobby(27, [theme = theme] {
      Player().SetCurThemeIdx(theme);
      AdoptAPet();
      Player().AddItemType(E_ItemType::Gold, 1240, true, false);
      // Gives 2, 3, 1 stars in turn from stage 1 on, so the map shows every count from one to
      // three.
      for (int stage = 1; stage < 27; ++stage) Player().SetStarCount(1 + stage % 3, stage);
    });
    Wait(1);
    ExpectNoOverflow();
    Shot("lobby_" + name);
    Tap("OnClickStageList");
    WaitForScreen("StageList");
    Wait(1);
    ExpectNoOverflow();
    Shot("map_" + name);
    Tap("OnClickStageTuto");
    Wait(1);
    ExpectNoOverflow();
    Shot("map_key_" + name);
    // The next case changes folder, size and locale, which have to be set before a start.
    Quit();
  }
}

}  // namespace
}  // namespace palvoro
