#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/engine_fixture.h"
#include "engine/ui/sprite.h"

namespace palvoro {
namespace {

// Moves its object by itself, as some of the game's pieces do.
class Mover : public Component {
  void OnFrame() override {
    GetNode().position.x += 1;
    KeepPace();
  }
};

// Which frames the engine draws, as the window's loop asks it to every display frame.
class Pacing : public BareEngineTest {
 protected:
  // How many of so many display frames were drawn.
  int Drawn(int frames) {
    int drawn = 0;
    for (int i = 0; i < frames; ++i) {
      static_cast<platform::VirtualClock&>(*device.clock).Advance(kFrame);
      drawn += engine.Step(kFrame, true);
    }
    return drawn;
  }

  Node& Box() {
    Node& node = NewNode();
    node.Add<ColorBox>(Vec2(10, 10), kWhite);
    return node;
  }
};

TEST_F(Pacing, LoopsAloneAreDrawnAtTheAmbientRateAndWhatPassesAtTheFullOne) {
  Node& cloud = Box();
  MoveTo(cloud, {100, 0}, 2).Repeating();
  Drawn(10);
  // A second of a loop: the ambient rate, with no frame skipped twice.
  EXPECT_NEAR(Drawn(60), EngineHooks().ambientFrameRate, 1);

  // A tween that ends, a finger that is down, and code that keeps the pace itself draw every frame.
  Node& coin = Box();
  MoveTo(coin, {0, 200}, 0.5f);
  EXPECT_EQ(Drawn(30), 30);
  Send(Kind::TouchDown);
  EXPECT_EQ(Drawn(60), 60);
  Send(Kind::TouchUp);
  // What a release sets moving is drawn in full for a moment, and then the loop falls back.
  EXPECT_EQ(Drawn(20), 20);
  Drawn(20);
  EXPECT_NEAR(Drawn(60), EngineHooks().ambientFrameRate, 1);
  Mover& mover = Box().Add<Mover>();
  EXPECT_EQ(Drawn(30), 30);
  mover.RemoveComponent();

  // Stopped, nothing changes and nothing is drawn; nor while paused.
  StopTweens(cloud);
  Drawn(5);
  EXPECT_EQ(Drawn(60), 0);
  MoveTo(cloud, {100, 0}, 2).Repeating();
  engine.Handle({Kind::Pause});
  EXPECT_EQ(Drawn(60), 0);
}

TEST_F(Pacing, AClipPassesOnlyWhileItChangesSomething) {
  Node& cloud = Box();
  MoveTo(cloud, {100, 0}, 2).Repeating();
  // A speech bubble that pops up, stays a while and then goes.
  Node& bubble = Box();
  auto& animator = bubble.Add<Animator>();
  animator.Add(Clip("show", 2)
                   .Scale(bubble, {{0, 0.2f}, {0.25f, 1}, {1.8f, 1}, {2, 0.2f}})
                   .Active(bubble, {{0, true}, {2, false}}));
  Drawn(10);
  animator.Play("show");
  EXPECT_EQ(Drawn(15), 15);
  EXPECT_NEAR(Drawn(60), EngineHooks().ambientFrameRate, 1);
  // From 1.8 s on, it shrinks away.
  Drawn(35);
  EXPECT_EQ(Drawn(8), 8);
}

TEST_F(Pacing, AWindowThatWasCoveredIsDrawnAgainAtOnce) {
  Node& cloud = Box();
  MoveTo(cloud, {100, 0}, 2).Repeating();
  Drawn(30);
  int drawnAfterExposure = 0;
  for (int i = 0; i < 10; ++i) {
    engine.Handle({Kind::Exposed});
    drawnAfterExposure += Drawn(1);
  }
  EXPECT_EQ(drawnAfterExposure, 10);
}

}  // namespace
}  // namespace palvoro
