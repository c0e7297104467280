// A game that ends during a stage's clear, before the passport has opened the next stage: the next start
// opens it, or the lobby would offer the cleared stage again and again, and never go on.
#include "player/user_data_manager.h"
#include "support/scenario.h"

namespace palvoro {
namespace {

using InterruptedClear = Scenario;

TEST_F(InterruptedClear, TheNextStageIsOpenAfterAQuitDuringTheClear) {
  for (const double after : {0.1, 0.4, 0.8, 1.5}) {
    options.dataDir = NewTempFolder();
    StartInLobby(5);
    Tap("OnClickLevel");
    ClearStage();
    Wait(after);
    const bool cleared = Player().IsClearStage(5);
    Quit();

    Start();
    WaitForScreen("Lobby");
    EXPECT_EQ(Player().LastStage(), cleared ? 6 : 5) << after;
    EXPECT_EQ(Player().IsClearStage(5), cleared) << after;
    ClosePopups();
    Tap("OnClickLevel");
    EXPECT_EQ(WaitForBoard().stage, cleared ? 6 : 5) << after;
    Kill();
  }
}

}  // namespace
}  // namespace palvoro
