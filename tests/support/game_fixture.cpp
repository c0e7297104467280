/*
 * Runs the engine frame by frame on a virtual clock and feeds it input events. The constructor
 * installs the game and loads the tables, SetUp starts the managers, and TearDown checks the
 * reports gathered since. Taps, the back key and waits all pass time through RunFrames.
 */
#include "support/game_fixture.h"

#include "app/game.h"
#include "core/loading/load_manager.h"
#include "core/tables/table_manager.h"
#include "engine/ui/inspect.h"
#include "platform/log.h"
#include "player/shared_data_manager.h"

namespace palvoro {

using Input = platform::InputEvent::Kind;

void EventSpy::HandleGameEvent(GameEvent& ge) {
  received.push_back(ge);
  if (onEvent) onEvent(ge);
}

int EventSpy::Count(GameEventType type) const {
  return static_cast<int>(std::ranges::count(received, type, &GameEvent::eventType));
}

// Reports left by an earlier test are thrown away first, so that TearDown does not blame this one
// for them.
GameFixture::GameFixture() {
  TakeMissingReports();
  InstallGame();
  EXPECT_EQ(TableManager::LoadAll(), std::vector<std::string>{});
}

void GameFixture::SetUp() {
  Instantiate("GameManager", BuildGameManager);
  RunFrames(3);  // the sounds are loaded a frame after the start
  SharedDataManager::Instance().SetPuzzleLanguage(E_PuzzleLanguage::English);
}

void GameFixture::TearDown() {
  for (const std::string& report : TakeMissingReports())
    EXPECT_FALSE(report.starts_with("missing object")) << report;
}

// Pending requests, programs and jobs are finished before each step, so their results do not
// depend on the machine's speed. However long that takes, the virtual clock moves by one frame.
void GameFixture::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    device.http->Wait();
    device.processes->Wait();
    device.jobs->Wait();
    platform::VirtualClockOf(device).Advance(kFrameSeconds);
    engine.Step(kFrameSeconds);
  }
}

void GameFixture::Wait(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

void GameFixture::PressBack() {
  engine.Handle({Input::Back});
  RunFrames();
}

// Both events go to the point found before the press, even if the button moves in the frame
// between them.
bool GameFixture::Tap(std::string_view action) {
  auto buttons = ReachableButtons();
  std::erase_if(buttons, [&](const ButtonInfo& button) { return button.action != action; });
  if (buttons.empty()) return false;
  for (Input kind : {Input::TouchDown, Input::TouchUp}) {
    engine.Handle({kind, buttons.back().point});
    RunFrames();
  }
  return true;
}

EventSpy& GameFixture::Spy(std::initializer_list<GameEventType> types) {
  auto& spy = MainCamera().AddChild("Spy").Add<EventSpy>();
  spy.RegisterGameEvents(types);
  return spy;
}

}  // namespace palvoro
