/*
 * Sends events through the bus to spies that register, leave or vanish, and checks who receives
 * what. SendGameEvent answers whether the event reached a handler, and handlers run before it
 * returns.
 */
#include "support/game_fixture.h"

namespace palvoro {
namespace {

using enum GameEventType;
using EventBus = GameFixture;

TEST_F(EventBus, EveryHandlerReadsTheValuesFromTheStart) {
  EXPECT_FALSE(SendGameEvent(ShowHint));
  std::vector<std::string> read;
  for (int i = 0; i < 2; ++i)
    Spy({ShowHint, ShowHint}).onEvent = [&](GameEvent& ge) {
      // Each handler takes the text and the object out of the event, so the second would read
      // nothing if reading did not start over for it.
      read.push_back(ge.ReadString() + *ge.ReadClass<std::string>());
    };

  EXPECT_TRUE(SendGameEvent(ShowHint, "word", InSlot{std::string("s")}));
  EXPECT_EQ(read, (std::vector<std::string>{"words", "words"}));
}

TEST_F(EventBus, TheListIsWalkedLive) {
  EventSpy &leaver = Spy({EnterInit}), &next = Spy({EnterInit}), &late = Spy({});
  leaver.onEvent = [&](GameEvent&) {
    // Leaving moves the next handler into the freed place, which the walk has already passed, so
    // it misses this send. The late one is appended and still reached.
    leaver.UnregisterGameEvent(EnterInit);
    late.RegisterGameEvent(EnterInit);
  };
  SendGameEvent(EnterInit);
  EXPECT_EQ(next.Count(EnterInit), 0);
  EXPECT_EQ(late.Count(EnterInit), 1);

  SendGameEvent(EnterInit);
  EXPECT_EQ(leaver.Count(EnterInit), 1);
  EXPECT_EQ(next.Count(EnterInit), 1);
}

TEST_F(EventBus, EveryoneWhoLeavesOnOffGameSceneSpineStillGetsIt) {
  const std::vector spies{&Spy({OffGameSceneSpine}), &Spy({OffGameSceneSpine}), &Spy({OffGameSceneSpine})};
  // For this event the skipping seen above must not happen, though each handler leaves during the
  // send.
  for (EventSpy* spy : spies) spy->onEvent = [spy](GameEvent&) { spy->UnregisterGameEvent(); };
  SendGameEvent(OffGameSceneSpine);
  for (EventSpy* spy : spies) EXPECT_EQ(spy->Count(OffGameSceneSpine), 1);
}

TEST_F(EventBus, NothingReachesADestroyedHandlerOrPassesADestroyedBus) {
  Spy({ShowHint}).GetNode().Destroy();
  RunFrames();
  EXPECT_FALSE(SendGameEvent(ShowHint));

  GameEventSubject::Destroy();
  Spy({ShowHint});
  EXPECT_FALSE(SendGameEvent(ShowHint));
}

}  // namespace
}  // namespace palvoro
