/*
 * Drives the game's clock with a virtual device clock and a loopback server. Synchronise starts
 * the routine, engine steps carry it on, and NOW tells a time nine hours ahead of UTC, taken from
 * the server's Date header or else from the device.
 */
#include "core/time/time_utils.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "support/loopback_server.h"
#include "support/test_device.h"

namespace palvoro {
namespace {

using namespace std::chrono_literals;

class GameClock : public testing::Test {
 protected:
  void Synchronise() { MainCamera().Add<Component>().StartRoutine(TimeUtils::getUtcTime()); }
  void RunSeconds(int seconds) {
    // The wait comes before each virtual second so that a pending reply can arrive first.
    for (int i = 0; i < seconds; ++i) {
      device.http->Wait();
      clock.Advance(1);
      engine.Step(1);
    }
  }

  // Must be declared first: the clock and the engine are both built from it.
  platform::Device device = MakeTestDevice();
  platform::VirtualClock& clock = platform::VirtualClockOf(device);
  Engine engine{device, 1};
};

TEST_F(GameClock, RunsNineHoursAheadAndIgnoresLaterChangesToTheDevicesDate) {
  clock.SetUtcNow(std::chrono::sys_days{2026y / 3 / 7} + 20h);
  Synchronise();
  EXPECT_EQ(TimeUtils::NOW().ToIso(), "2026-03-08T05:00:00Z");
  // Shifts the device's date without letting time pass; NOW gains only the three seconds that
  // follow.
  clock.SetUtcNow(clock.UtcNow() + 24h);
  RunSeconds(3);
  EXPECT_EQ(TimeUtils::NOW(), DateTime(2026, 3, 8, 5, 0, 3));
}

TEST_F(GameClock, KeepsAskingUntilTheServerTellsTheTimeAndThenStops) {
  int asked = 0;
  LoopbackServer server([&](const auto&) {
    // The first reply is an error, the second has an unreadable date, and the third counts: 15:00
    // GMT plus nine hours is midnight on 2 January.
    ++asked;
    return LoopbackServer::Reply{
        .status = asked == 1 ? 503 : 200,
        .headers = {{"Date", asked == 2 ? "soon" : "Tue, 01 Jan 2030 15:00:00 GMT"}}};
  });
  device.settings.clockUrl = server.Url("/time?zone=utc");
  Synchronise();
  RunSeconds(4);
  EXPECT_EQ(TimeUtils::NOW().Year(), 2026);
  RunSeconds(20);
  EXPECT_EQ(TimeUtils::NOW().Date(), DateTime(2030, 1, 2));
  ASSERT_EQ(server.Requests().size(), 3u);
  EXPECT_EQ(server.Requests()[0].method + " " + server.Requests()[0].target, "GET /time?zone=utc");
}

TEST_F(GameClock, AServerThatRefusesOrSaysNothingLeavesTheDevicesTime) {
  const LoopbackServer silent(LoopbackServer::Reply{.hang = true});
  // The temporary server is gone when this statement ends, so its address refuses connections.
  const std::string refusing = LoopbackServer(LoopbackServer::Reply{}).Url();
  clock.SetUtcNow(std::chrono::sys_days{2026y / 3 / 7} + 20h);
  device.settings.clockUrl = refusing;
  Synchronise();
  RunSeconds(5);
  device.settings.clockUrl = silent.Url();
  Synchronise();
  // Steps without waiting for HTTP, as the silent server never replies.
  for (int second = 0; second < 5; ++second) {
    clock.Advance(1);
    engine.Step(1);
  }
  EXPECT_EQ(TimeUtils::NOW(), DateTime(2026, 3, 8, 5, 0, 10));
}

}  // namespace
}  // namespace palvoro
