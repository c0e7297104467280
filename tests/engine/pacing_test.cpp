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

// Keeps what it was given to show.
class Recording final : public platform::Canvas {
 public:
  explicit Recording(std::vector<platform::DrawList>& shown) : shown(shown) {}
  Vec2 Size() const override { return {720, 1280}; }
  std::shared_ptr<platform::Texture> CreateTexture(const platform::Image&) override {
    return std::make_shared<platform::Texture>();
  }
  void Present(const platform::DrawList& frame) override { shown.push_back(frame); }
  platform::Image Capture(const platform::DrawList&) override { return {}; }

 private:
  std::vector<platform::DrawList>& shown;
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

TEST_F(Pacing, WhatMovesBeneathADimmingLeftAloneIsNotPaintedAgain) {
  std::vector<platform::DrawList> shown;
  device.canvas = std::make_unique<Recording>(shown);
  Node& cloud = Box();
  MoveTo(cloud, {100, 0}, 2).Repeating();
  Drawn(10);
  auto& dim = NewNode().Add<ColorBox>(Vec2(2000, 3000), Color{0, 0, 0, 0.68f});
  dim.covers = true;
  Drawn(10);
  ASSERT_GT(shown.back().covered, 0u);
  const std::vector<platform::Vertex> beneath(shown.back().vertices.begin(),
                                              shown.back().vertices.begin() + shown.back().covered);
  const auto keptBeneath = [&] {
    return std::equal(beneath.begin(), beneath.end(), shown.back().vertices.begin());
  };
  EXPECT_EQ(Drawn(60), 0);

  // A loop above the dimming is drawn at the ambient rate, and what lies beneath stays as it was shown.
  Node& bubble = Box();
  MoveTo(bubble, {0, 100}, 2).Repeating();
  EXPECT_NEAR(Drawn(60), EngineHooks().ambientFrameRate, 1);
  EXPECT_TRUE(keptBeneath());
  EXPECT_EQ(shown.back().vertices.size(), beneath.size() + 8);

  // A finger, or something that passes, shows it as it is now.
  Send(Kind::TouchDown);
  EXPECT_EQ(Drawn(30), 30);
  EXPECT_FALSE(keptBeneath());
  Send(Kind::TouchUp);
  Drawn(40);
  StopTweens(bubble);
  Drawn(5);
  EXPECT_EQ(Drawn(60), 0);
  MoveTo(bubble, {0, 300}, 0.5f);
  EXPECT_EQ(Drawn(20), 20);

  // A dimming that hides little, or that does not span the screen, lets loops beneath be drawn.
  Drawn(30);
  dim.color.a = 0.3f;
  Drawn(5);
  EXPECT_NEAR(Drawn(60), EngineHooks().ambientFrameRate, 1);
  dim.color.a = 0.68f;
  dim.size = {400, 400};
  Drawn(5);
  EXPECT_NEAR(Drawn(60), EngineHooks().ambientFrameRate, 1);
}

TEST_F(Pacing, LoopsBeneathADimmingGoOnFromWhereTheyWereShown) {
  std::vector<platform::DrawList> shown;
  device.canvas = std::make_unique<Recording>(shown);
  // Drawn first, so its corners lead each frame: 50 units a second, at most a unit a display frame.
  Node& cloud = Box();
  MoveTo(cloud, {100, 0}, 2).With(Ease::Linear).Repeating();
  constexpr float kFrameMotion = 50 * kFrame + 0.01f;
  Node& leaf = Box();
  Drawn(10);
  Node& popup = NewNode();
  popup.Add<ColorBox>(Vec2(2000, 3000), Color{0, 0, 0, 0.68f}).covers = true;
  Drawn(10);
  const auto cloudShown = [&] { return shown.back().vertices[0].position; };
  Vec2 before = cloudShown();

  // Left alone a while, then touched (a frame of its own, and the next drawn): it goes on from where it
  // stood.
  EXPECT_LE(Drawn(90), 2 * EngineHooks().ambientFrameRate);
  Send(Kind::TouchDown);
  EXPECT_EQ(Drawn(1), 1);
  EXPECT_LE((cloudShown() - before).Length(), 2 * kFrameMotion);
  Send(Kind::TouchUp);
  Drawn(60);
  before = cloudShown();
  // What passes beneath is not held, and is drawn as it goes.
  MoveTo(leaf, {0, 300}, 0.5f);
  EXPECT_EQ(Drawn(30), 30);
  Drawn(10);
  EXPECT_THAT(leaf.position, IsNear(Vec2(0, 300)));
  EXPECT_LE((cloudShown() - before).Length(), 40 * kFrameMotion);
  Drawn(60);

  // Once the dimming goes, the first picture takes up the loop where the last one left it.
  before = cloudShown();
  Drawn(90);
  popup.SetActive(false);
  for (int wait = 0; !Drawn(1); ++wait) ASSERT_LT(wait, 6);
  EXPECT_EQ(shown.back().covered, 0u);
  EXPECT_LE((cloudShown() - before).Length(), kFrameMotion);
  Drawn(1);
  EXPECT_GT((cloudShown() - before).Length(), 0);
}

Routine WaitThenNote(float seconds, bool& done) {
  co_await Seconds(seconds);
  done = true;
}

Routine WaitFor(const bool& flag) {
  co_await Until([&flag] { return flag; });
}

TEST_F(Pacing, LeftAloneTheWindowWaitsOnlyUntilThePictureOrSomethingTimedIsDue) {
  const double period = 1.0 / EngineHooks().ambientFrameRate;
  EXPECT_EQ(engine.QuietSeconds(), 0) << "nothing shown yet";
  Node& cloud = Box();
  MoveTo(cloud, {100, 0}, 2).Repeating();
  Drawn(10);
  while (!Drawn(1)) {
  }
  EXPECT_NEAR(engine.QuietSeconds(), period * 0.9, 0.001);
  Drawn(2);
  EXPECT_NEAR(engine.QuietSeconds(), period * 0.9 - 2 * kFrame, 0.001);

  // A delayed call or a timed wait comes first when it is due sooner, at the game's speed.
  bool called = false, resumed = false;
  cloud.Get<ColorBox>()->Invoke(0.02f, [&] { called = true; });
  EXPECT_NEAR(engine.QuietSeconds(), 0.02, 0.001);
  Time::SetScale(0.5f);
  EXPECT_NEAR(engine.QuietSeconds(), 0.04, 0.001);
  Time::SetScale(1);
  Drawn(2);
  EXPECT_TRUE(called);
  cloud.Get<ColorBox>()->StartRoutine(WaitThenNote(0.02f, resumed));
  EXPECT_NEAR(engine.QuietSeconds(), 0.02, 0.001);
  Drawn(2);
  EXPECT_TRUE(resumed);
  // A routine that looks at every frame is looked at in every frame.
  bool flag = false;
  cloud.Get<ColorBox>()->StartRoutine(WaitFor(flag));
  Drawn(1);
  EXPECT_EQ(engine.QuietSeconds(), 0);
  flag = true;
  Drawn(1);
  Drawn(10);
  EXPECT_GT(engine.QuietSeconds(), 0);

  // What passes, a finger and fresh input leave no time to wait, nor does a paused game.
  Node& coin = Box();
  MoveTo(coin, {0, 200}, 0.5f);
  Drawn(1);
  EXPECT_EQ(engine.QuietSeconds(), 0);
  Drawn(40);
  EXPECT_GT(engine.QuietSeconds(), 0);
  Send(Kind::TouchDown);
  EXPECT_EQ(engine.QuietSeconds(), 0);
  Send(Kind::TouchUp);
  Drawn(20);
  EXPECT_EQ(engine.QuietSeconds(), 0);
  Drawn(20);
  EXPECT_GT(engine.QuietSeconds(), 0);
  engine.Handle({Kind::Pause});
  EXPECT_EQ(engine.QuietSeconds(), 0);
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
