// The fixture for tests of single components: a running engine with the tables loaded and every manager
// started, a new player's data, and an empty scene. To play whole screens, use Scenario.
//
// A derived fixture's constructor runs before the managers are created, so it may change the device or a
// table.
#pragma once

#include <gtest/gtest.h>

#include "core/events/game_event_handler.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "support/test_device.h"

namespace palvoro {

// Listens to the bus on a test's behalf.
class EventSpy : public GameEventHandler {
 public:
  void HandleGameEvent(GameEvent& ge) override;
  int Count(GameEventType type) const;

  std::vector<GameEvent> received;  // ready to be read
  std::function<void(GameEvent&)> onEvent;
};

class GameFixture : public testing::Test {
 protected:
  static constexpr float kFrameSeconds = 1.0f / 60;

  GameFixture();
  void SetUp() override;
  // Fails the test if the engine caught an error on the way.
  void TearDown() override;

  // Real requests and programs are waited for.
  void RunFrames(int count = 1);
  void Wait(double seconds);
  void PressBack();
  // Taps the topmost reachable button with this operation; false if there is none.
  bool Tap(std::string_view action);
  EventSpy& Spy(std::initializer_list<GameEventType> types);

  platform::Device device = MakeTestDevice();
  Engine engine{device, 1};
};

}  // namespace palvoro
