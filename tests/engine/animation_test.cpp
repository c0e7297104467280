/*
 * Steps a bare engine by hand and checks how animators, tweens, skeletons and particles move nodes
 * and fire events. Callbacks write into a shared list of notes, so the order of events can be
 * compared as well as their number. A plain step lasts a sixtieth of a second, which makes 30
 * steps half of a one-second clip.
 */
#include "engine/anim/animator.h"
#include "engine/anim/particles.h"
#include "engine/anim/skeleton_data.h"
#include "engine/anim/tween.h"
#include "engine/engine_fixture.h"

namespace palvoro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using AnimationTest = BareEngineTest;

TEST_F(AnimationTest, ALongFrameFiresEveryEventItJumpsPast) {
  auto& animator = NewNode().Add<Animator>();
  // The events are added in reverse, yet fire by their time in the clip.
  animator.Add(Clip("once", 0.1f).Event(0.1f, Note("end")).Event(0, Note("begin")));
  animator.Add(Clip("loop", 0.1f).Event(0.05f, Note("round")).Looping(), 1);
  animator.Play("once");
  animator.Play("loop");
  // A single frame of 0.27 seconds crosses the looping event at 0.05, 0.15 and 0.25, hence three
  // rounds.
  Step(1, 0.27f);
  EXPECT_THAT(notes, ElementsAre("begin", "end", "round", "round", "round"));
}

TEST_F(AnimationTest, AStateRestartsOnlyWhenAskedAndOneCutShortEndsInItsLastPose) {
  Node& node = NewNode();
  auto& animator = node.Add<Animator>();
  animator.Add(Clip("move", 1).Position(node, {{0, {}}, {1, {60, 0}, Ease::Linear}}).Event(1, Note("moved")));
  animator.Add(Clip("rest", 1));
  animator.Play("move");
  Step(30);
  // Playing the current state again changes nothing, so the node stays halfway; Restart puts it
  // back at the start without waiting for a step.
  animator.Play("move");
  EXPECT_THAT(node.position, IsNear(Vec2(30, 0)));
  animator.Restart("move");
  EXPECT_THAT(node.position, IsNear(Vec2(0, 0)));
  // The interrupted clip leaves the node in its final pose, but its event at the end is not fired.
  animator.Play("rest");
  Step(90);
  EXPECT_THAT(node.position, IsNear(Vec2(60, 0)));
  EXPECT_THAT(notes, IsEmpty());
  animator.Play("unknown");
  EXPECT_THAT(TakeMissingReports(), ElementsAre("missing clip: unknown"));
}

TEST_F(AnimationTest, AnEventThatChangesTheStateSilencesTheRestOfItsClip) {
  auto& animator = NewNode().Add<Animator>();
  // The switch at 0.05 happens inside a frame of 0.2 seconds that also covers 0.1, and still the
  // stale event must not fire.
  animator.Add(Clip("first", 0.1f).Event(0.05f, ACTION(animator, Play, "second")).Event(0.1f, Note("stale")));
  animator.Add(Clip("second", 0.1f).Then("third")).Add(Clip("third", 0.1f).Event(0, Note("third")));
  animator.Play("first");
  Step(3, 0.2f);
  EXPECT_THAT(notes, ElementsAre("third"));
}

TEST_F(AnimationTest, BoolsHoldAndTriggersAreUsedUp) {
  auto& animator = NewNode().Add<Animator>();
  animator.AddDefault(Clip("shut", 0)).Add(Clip("open", 0)).Add(Clip("flash", 0).Event(0, Note("flash")), 1);
  animator.OnBool("shut", "Open", true, "open")
      .OnBool("open", "Open", false, "shut")
      .OnTrigger("", "Flash", "flash");
  animator.SetBool("Open", true);
  animator.SetTrigger("Flash");
  // Five steps give a set trigger the chance to fire again; one flash shows that it was used up by
  // the first.
  Step(5);
  EXPECT_EQ(animator.CurrentState(), "open");
  EXPECT_THAT(notes, ElementsAre("flash"));
  animator.SetBool("Open", false);
  Step();
  EXPECT_EQ(animator.CurrentState(), "shut");
}

TEST_F(AnimationTest, APathTweenPassesItsPointsEvenWhileHidden) {
  Node& node = NewNode();
  node.SetActive(false);
  MoveAlong(node, {MainCamera().ToWorld({100, 100}), MainCamera().ToWorld({200, 0})}, 1)
      .With(Ease::Linear)
      .Then(Note("landed"));
  // Both legs are equally long, so half the time ends exactly at the first point.
  Step(30);
  EXPECT_THAT(node.position, IsNear(Vec2(100, 100)));
  Step(60);
  EXPECT_THAT(node.position, IsNear(Vec2(200, 0)));
  EXPECT_THAT(notes, ElementsAre("landed"));
  // The finished tween removes itself from the node.
  EXPECT_FALSE(node.Get<Tween>());
}

TEST_F(AnimationTest, ATweenTurnsBackFromWhereItStands) {
  Node& node = NewNode();
  auto& slide = node.Add<TweenPosition>(Vec2(0, 0), Vec2(60, 0), 1);
  slide.With(Ease::Linear).Then(Note("stopped")).PlayForward();
  Step(20);
  // Turning back starts from x = 20, not from the far end; ten steps later the node is at 10.
  // Arriving back at the start also counts as the end and fires the callback.
  slide.PlayReverse();
  Step(10);
  EXPECT_THAT(node.position, IsNear(Vec2(10, 0)));
  Step(30);
  EXPECT_THAT(notes, ElementsAre("stopped"));
}

TEST_F(AnimationTest, ASkeletonPlaysItsQueueWithItsEvents) {
  auto& figure = NewNode().Add<Skeleton>(SkeletonData::Parse(R"({
    "bones": [{"name": "root"}], "slots": [], "skins": {},
    "animations": {"idle": {"duration": 1}, "wave": {"duration": 0.5, "events": [[0.2, "sound_hi"]]}}})"));
  // Events and completions share one list, so their order relative to each other is checked too.
  figure.onEvent = figure.onComplete = [&](const std::string& name) { notes.push_back(name); };
  figure.SetAnimation("idle", true);
  Step(70);
  // The queue waits for the running loop to end. After 70 steps idle has completed once; it
  // completes again at 2 seconds, then wave sounds at 2.2 and ends at 2.5.
  figure.AddAnimation("wave", false);
  figure.AddAnimation("idle", true);
  Step(100);
  EXPECT_THAT(notes, ElementsAre("idle", "idle", "sound_hi", "wave"));
  EXPECT_EQ(figure.CurrentAnimation(), "idle");
  // A bone whose parent isn't known makes the parse throw.
  EXPECT_ANY_THROW(SkeletonData::Parse(R"({"bones": [{"name": "arm", "parent": "nobody"}]})"));
}

TEST_F(AnimationTest, ParticlesReportTheirStopAndRestartOnReactivation) {
  auto& spray = NewNode().Add<ParticleSystem>(ParticleRecipe{.burst = 3, .life = {0.2f, 0.4f}});
  spray.onStopped = Note("stopped");
  // One second outlasts the longest particle life of 0.4, so the burst has died out.
  Step(60);
  EXPECT_THAT(Notes(), ElementsAre("stopped"));
  spray.SetActive(false);
  spray.SetActive(true);
  EXPECT_TRUE(spray.IsAlive());
}

}  // namespace
}  // namespace palvoro
