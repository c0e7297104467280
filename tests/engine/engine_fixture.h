// A bare engine on a 720 x 1280 screen, with no game in it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "platform/log.h"
#include "platform/null/virtual_clock.h"
#include "support/test_device.h"

namespace palvoro {

// Each test gets a new device and engine. Reports of missing things outlive a test, so SetUp
// discards old ones and TearDown fails on new ones; a test that expects a report has to take it
// itself.
class BareEngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;
  using Kind = platform::InputEvent::Kind;

  void SetUp() override { TakeMissingReports(); }
  void TearDown() override { EXPECT_THAT(TakeMissingReports(), testing::IsEmpty()); }

  // The clock moves before the engine steps, so that both have gone the same way when a frame
  // runs.
  void Step(int frames = 1, float seconds = kFrame) {
    for (int i = 0; i < frames; ++i) {
      static_cast<platform::VirtualClock&>(*device.clock).Advance(seconds);
      engine.Step(seconds);
    }
  }
  // At a place in interface units from the screen's centre.
  void Send(Kind kind, Vec2 at = {}) {
    engine.Handle({kind, Screen::WorldToPixel(MainCamera().ToWorld(at))});
    Step();
  }
  void Tap(Vec2 at) {
    Send(Kind::TouchDown, at);
    Send(Kind::TouchUp, at);
  }
  void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Send(Kind::TouchDown, from);
    for (int i = 1; i <= frames; ++i) Send(Kind::TouchMove, Lerp(from, to, 1.0f * i / frames));
    Send(Kind::TouchUp, to);
  }

  static Node& NewNode(Vec2 at = {}) { return MainCamera().AddChild("Node", at); }
  // The action belongs to the main camera, so it still notes after a test destroys its own node,
  // and it can be cancelled by the name "Note".
  Action Note(std::string entry) {
    return Action(MainCamera(), "Note", [this, entry] { notes.push_back(entry); });
  }
  // What has been noted since the last call.
  std::vector<std::string> Notes() { return std::exchange(notes, {}); }

  std::vector<std::string> notes;
  platform::Device device = MakeTestDevice();
  // Declared last, so the engine is built on a finished device and goes before the device and the
  // notes do.
  Engine engine{device, 1};
};

MATCHER_P(IsNear, expected, testing::PrintToString(std::pair(expected.x, expected.y))) {
  *result_listener << "it is (" << arg.x << ", " << arg.y << ")";
  return (arg - expected).Length() < 0.6f;
}

}  // namespace palvoro
