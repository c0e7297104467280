// The scenario tests' player, for benchmarks that play the real game.
#pragma once

#include "support/stage_scenario.h"

namespace palvoro {

class BenchPlayer : public StageScenario {
 public:
  void TestBody() override {}

  using Scenario::Back;
  using Scenario::ClearStageAndGoOn;
  using Scenario::Game;
  using Scenario::options;
  using Scenario::PrepareSave;
  using Scenario::StartInLobby;
  using Scenario::Wait;
  using Scenario::WaitForBoard;
  using StageScenario::StartOnStage;
};

}  // namespace palvoro
