/*
 * Plays the stages that carry a mission, one limited by time, one by attempts and one by mistakes,
 * and checks how each is announced, lost, won back and rewarded. The fixture's helpers wait for
 * the banner to arrive and spend the allowed mistakes until the failure popup opens. From there
 * the tests take one of its two buttons: the first leads through an advertisement back into the
 * mission, the second gives the mission up but not the stage.
 */
#include <gmock/gmock.h>

#include "core/tables/caption_table.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "support/stage_scenario.h"

namespace palvoro {
namespace {

class MissionScenario : public StageScenario {
 protected:
  static constexpr int kTryStage = 13, kTimeStage = 17, kMissStage = 23;

  // True only when the banner has reached its end position exactly, so a banner still sliding does
  // not count.
  static bool BannerIsIn() {
    return PlayScreen().missionDesc->GetNode().position == PlayScreen().missionDesc->to;
  }
  void WaitForBanner(const std::string& text) {
    WaitUntil([&] { return BannerIsIn() && HasLabel(text); }, "the banner " + text, 2);
  }
  void SpendMistakes() {
    while (PlayScreen().missMission.running) DragWrongWord();
    WaitForPopup("Fail");
  }
};

TEST_F(MissionScenario, TheClockWaitsAtFirstWarnsAtTheEndAndCanBeWonBack) {
  UseSettings(R"({"remoteSettings": {"mission_time": "4"}})");
  StartOnStage(kTimeStage);
  const Mission& clock = PlayScreen().timeMission;
  // Four seconds for each answer, from the setting above: a stage of five answers would allow 20.
  const int allowance = 4 * Logic().GetAnswerCount(kTimeStage);
  WaitForBanner(Caption("caption286"));
  Shot("mission_banner");
  Wait(3);
  EXPECT_EQ(clock.remaining, allowance);

  Tap("OnClickBonusWordsBtn");
  Wait(10);
  EXPECT_EQ(clock.remaining, allowance) << "the clock stands while the board is covered";
  Back();
  WaitUntil([&] { return HasPopup("Fail"); }, "the time to run out", allowance + 2);
  // An exact count over the whole run, so the waiting at the start and under the panel must not
  // have added a tick.
  EXPECT_EQ(std::ranges::count(Sounds(), "timer_01"), 10);
  Wait(0.5);
  Shot("mission_failed");
  Back();
  Wait(0.5);
  // The back key must not dismiss the failure. It is an assertion because the next tap needs the
  // popup's button.
  ASSERT_TRUE(HasPopup("Fail"));

  Tap("OnClickOneBtn");
  WatchAdvertisement();
  WaitForBanner(Caption("caption286"));
  Wait(2);
  // The clock starts from the full allowance again: out of 20 seconds, 16 to 19 may be left here.
  EXPECT_THAT(clock.remaining, testing::AllOf(testing::Lt(allowance), testing::Gt(allowance - 5)));
  EXPECT_TRUE(PlayScreen().IsMissionClear());

  // The next stage to be entered has its few seconds of grace again.
  SendGameEvent(GameEventType::MainGameEnterInit, kTimeStage);
  Wait(4);
  EXPECT_EQ(clock.remaining, allowance);
}

TEST_F(MissionScenario, GivingUpSaysSoAndTheStageGoesOnWithoutAReward) {
  StartOnStage(kMissStage);
  SpendMistakes();
  Tap("OnClickTwoBtn");
  WaitForBanner(Caption("caption304"));
  // Once the mission is given up, a further mistake must not stand in the way of clearing the
  // stage.
  DragWrongWord();
  ClearStage();
  WaitForPopup("Passport");
  EXPECT_FALSE(Player().IsMissionClear(kMissStage));
}

TEST_F(MissionScenario, WithoutTheAdvertisementTheFailureStands) {
  StartOnStage(kMissStage);
  SpendMistakes();
  Device().SetOffline(true);
  Tap("OnClickOneBtn");
  // The closing has to be seen first, or the wait for the popup's return would be met by the one
  // still open.
  WaitForPopupToClose("Fail");
  WaitForPopup("Fail");
  EXPECT_FALSE(PlayScreen().IsMissionClear());
}

// Wrong words are dragged until there are as many attempts as unfound answers. Right answers use
// up attempts too, so with five of each left the last answer brings the count to 0, and the stage
// must still count as won.
TEST_F(MissionScenario, TheLastAttemptMayClearTheStageAndEarnsTheReward) {
  StartOnStage(kTryStage);
  while (PlayScreen().tryMission.remaining > std::ssize(WaitForBoard().unfound)) DragWrongWord();
  ClearStage();
  EXPECT_EQ(PlayScreen().tryMission.remaining, 0);
  WaitForPopup("Levelup");
  EXPECT_EQ(PlayScreen().ShownMission(), E_MissionType::TRY);

  const int gold = Player().GetGold();
  Tap("OnClickButton");
  WaitForPopup("CommonReward");
  Tap("OnClickButton_Close");
  WaitForPopup("Passport");
  EXPECT_THAT(Player().GetGold() - gold, testing::AllOf(testing::Ge(5), testing::Le(10)));
  EXPECT_TRUE(Player().IsMissionClear(kTryStage));
}

TEST_F(MissionScenario, TheBannerMakesWayForADraggedWord) {
  StartOnStage(kTryStage);
  WaitUntil(BannerIsIn, "the banner", 2);
  DragAnAnswer();
  Wait(0.1);
  EXPECT_FALSE(BannerIsIn());
}

TEST_F(MissionScenario, RunningOutOfAttemptsFails) {
  StartOnStage(kTryStage);
  while (PlayScreen().tryMission.remaining > 0) DragWrongWord();
  WaitUntil([&] { return HasPopup("Fail"); }, "the next second", 1.1);
}

TEST_F(MissionScenario, AMissionOnceKeptIsNotSetAgain) {
  StartOnStage(kTryStage, [] { Player().SetMissionClear(kTryStage); });
  EXPECT_EQ(PlayScreen().ShownMission(), std::nullopt);
  EXPECT_FALSE(PlayScreen().IsMissionClear());
}

}  // namespace
}  // namespace palvoro
