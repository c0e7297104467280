/*
 * Starts the game, kills it and starts it again to follow the way from the title scene through the
 * terms and the prologue to the main scene. What a later start finds is what the earlier one
 * stored on the device, so Kill followed by Start tests saving as well as loading. Tests about the
 * first start begin with Start and meet the terms, while those about a returning player begin with
 * StartInLobby.
 */
#include "core/events/game_event_subject.h"
#include "core/game/game_manager.h"
#include "core/popup/popup_manager.h"
#include "engine/runtime.h"
#include "player/user_data_manager.h"
#include "support/game_fixture.h"
#include "support/scenario.h"

namespace palvoro {
namespace {

class StartUp : public Scenario {
 protected:
  void WaitForMainScene() {
    WaitUntil(
        [] { return GameManager::Exists() && GameManager::Instance().CurScene() == E_SceneState::Main; },
        "the main scene");
  }
  static void ReloadTitle() {
    GameManager::Instance().reloadTitle = true;
    GameManager::Instance().StartTitleScene();
  }
};

TEST_F(StartUp, TheTermsAndThePrologueComeOnceEvenIfTheGameIsKilled) {
  options.locale = "fr_FR";
  Start();
  WaitForPopup("Tos");
  Tap("OnClickShowGameTos");
  const auto& opened = platform::NullDesktopOf(Device()).opened;
  ASSERT_EQ(opened.size(), 1u);
  // The terms are handed to the desktop as a path, so the file has to be on disk by then.
  EXPECT_TRUE(std::filesystem::exists(opened[0])) << opened[0];
  ExpectNoOverflow();
  Shot("terms");

  Tap("OnClickAgreeAll");
  WaitUntil([] { return GameManager::Instance().isTutorialPlaying; }, "the prologue");
  Kill();

  Start();
  WaitForMainScene();
  EXPECT_EQ(Player().tutoType, "");
  EXPECT_EQ(PuzzleLanguage(), E_PuzzleLanguage::French);
}

TEST_F(StartUp, AgreeingTwiceCountsOnce) {
  Start();
  WaitForPopup("Tos");
  // The spy has to listen before the first tap, or it would miss the event it counts.
  auto& spy = GameManager::Instance().GetNode().Add<EventSpy>();
  spy.RegisterGameEvents({GameEventType::AgreeWithTos});
  Tap("OnClickAgreeAll");
  EXPECT_TRUE(Player().IsAgreeTos());
  Tap("OnClickAgreeAll");
  Wait(3);
  EXPECT_EQ(spy.received.size(), 1u);
}

TEST_F(StartUp, TheBackKeyCannotDismissTheTerms) {
  Start();
  WaitForPopup("Tos");
  GameManager::Instance().EnableBackButton = true;  // as it is on a warm start
  Back();
  Wait(1);
  EXPECT_EQ(probe::Popups(), std::vector<std::string>{"4028.0.Popup.Tos"});
}

TEST_F(StartUp, AfterAReloadTheBackKeyStillOffersToQuit) {
  StartInLobby();
  PopupManager::Instance().LoadPopup_TwoButton("", "Switch?", "Yes", "No");
  ReloadTitle();
  WaitForMainScene();
  ClosePopups();
  // The popup left open across the reload must not leave an entry here, as the back key pressed
  // below has to reach the question about quitting.
  EXPECT_TRUE(GameManager::Instance().BeforeUI().empty());

  Wait(2);
  Back();
  WaitForLabel("Leave the game?");
  Wait(0.5);
  Shot("quit");
}

TEST_F(StartUp, APauseSavesTheGame) {
  StartInLobby();
  Player().SetFirstMainGameTuto(false);
  // Nothing else asks for a save between the change and the kill, so the absence itself has to
  // write it.
  StayAway(5);
  Kill();

  Start();
  WaitForMainScene();
  EXPECT_FALSE(Player().FirstMainGameTuto());
}

TEST_F(StartUp, AMigrationDoesNotCutThePrologueOff) {
  UseSettings(R"({"remoteSettings": {"A_PlayTuto": "100", "B_NonPlayTuto": "0"}})");
  Start();
  WaitForPopup("Tos");
  // With the version 10 data removed, the next start has only the older data to migrate. Its
  // agreeTime counts as consent, so the prologue follows without the terms.
  Device().preferences->Remove("Version_10_DataTotalUserData");
  Device().preferences->SetString("Version_8_DataTotalUserData",
                                  R"({"info":{"Player":{"agreeTime":"2021-01-01T00:00:00"}}})");
  Kill();

  Start();
  Wait(3);
  EXPECT_EQ(probe::SceneName(), kTitleScene);
  EXPECT_TRUE(GameManager::Instance().isTutorialPlaying);
  EXPECT_EQ(std::ranges::count(Events(), "i_scene_splash", &probe::Event::name), 3)
      << "two starts, one prologue";
}

TEST_F(StartUp, APlayedPrologueFadesOutAndPausesBeforeTheFirstStage) {
  UseSettings(R"({"remoteSettings": {"A_PlayTuto": "100", "B_NonPlayTuto": "0"}})");
  Start();
  Tap("OnClickAgreeAll");
  WaitUntil([] { return Player().tutoType == "A_PlayTuto"; }, "the prologue");
  SendGameEvent(GameEventType::Tutorial_End, true);
  Wait(3.8);
  // Together with the check half a second later, this places the change of scene between 3.8 and
  // 4.3 seconds after the end of the prologue.
  EXPECT_EQ(probe::SceneName(), kTitleScene);
  EXPECT_FALSE(GameManager::Instance().isTutorialPlaying);
  Wait(0.5);
  EXPECT_EQ(probe::SceneName(), kMainScene);
  WaitForScreen("MainGame");
}

TEST_F(StartUp, OnlyALongAbsenceOfASeasonedPlayerEndsInAnAdvertisement) {
  UseSettings(R"({"remoteSettings": {"Reconnect_time": "600", "Interstitial_Start_Stage": "1"}})");
  StartInLobby(19);
  const auto advertisedAfter = [&](double seconds) {
    StayAway(seconds);
    Wait(2);
    return HasButton("OnClickCloseAd");
  };
  // The absence has to exceed 600 seconds and the player has to have reached stage 20. Stage 19
  // with 601 seconds and stage 20 with 590 each miss one condition.
  EXPECT_FALSE(advertisedAfter(601));
  Player().SetLastStage(20);
  EXPECT_FALSE(advertisedAfter(590));
  EXPECT_TRUE(advertisedAfter(601));
}

}  // namespace
}  // namespace palvoro
