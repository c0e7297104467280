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
  StayAway(5);
  Kill();

  Start();
  WaitForMainScene();
  EXPECT_FALSE(Player().FirstMainGameTuto());
}

}  // namespace
}  // namespace palvoro
