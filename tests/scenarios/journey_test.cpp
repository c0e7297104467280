// The main road, by taps and drags alone: from a first start through a dozen stages, and back the next day.
#include "player/user_data_manager.h"
#include "support/tutorial_scenario.h"

namespace palvoro {
namespace {

class Journey : public TutorialScenario, public testing::WithParamInterface<const char*> {
 protected:
  static auto Standing() {
    return std::tuple(Player().LastStage(), Player().TotalBrilliancePoint(), Player().GetDailyStar(),
                      Player().GetGold(), Player().GetLightHint(), PuzzleLanguage());
  }
};

TEST_P(Journey, ADozenStagesAreStillThereTheNextDay) {
  constexpr int kStages = 12;
  options.locale = GetParam();
  StartPrologue();
  Tap("OnClickSkip");
  SpellPrologue();
  for (int stage = 1; stage <= kStages; ++stage) {
    ASSERT_EQ(WaitForBoard().stage, stage);
    ClearStageAndGoOn();
    EXPECT_GE(Player().GetStageStar(stage), 1);
  }
  EXPECT_GT(Player().BPLevel(), 1);
  const auto standing = Standing();

  Quit();
  options.now += std::chrono::hours(24);
  Start();
  WaitForScreen("Lobby");
  EXPECT_EQ(Standing(), standing);
}

INSTANTIATE_TEST_SUITE_P(InEachPuzzleLanguage, Journey, testing::Values("en_US", "ko_KR", "fr_FR"),
                         [](const auto& locale) { return std::string(locale.param); });

}  // namespace
}  // namespace palvoro
