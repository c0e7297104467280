// The scenario tests' player, for benchmarks that play the real game.
#pragma once

#include "support/stage_scenario.h"

namespace palvoro {

class BenchPlayer : public StageScenario {
 public:
  void TestBody() override {}

  using Scenario::Back;
  using Scenario::ClearStageAndGoOn;
  using Scenario::ClosePopups;
  using Scenario::Game;
  using Scenario::options;
  using Scenario::PrepareSave;
  using Scenario::Quit;
  using Scenario::Start;
  using Scenario::StartInLobby;
  using Scenario::Wait;
  using Scenario::WaitForBoard;
  using Scenario::WaitForScreen;
  using StageScenario::StartOnStage;
  using StageScenario::TapPlay;
};

}  // namespace palvoro
