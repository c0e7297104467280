/*
 * Checks when nodes, components and routines are called, and how long they live, by comparing what
 * they note with an exact list, so that a call too many fails as surely as one that is missing.
 * Callbacks and routines write to the fixture's list while the test moves time on with Step, or
 * with Send, which steps one frame itself. What happens before the first step, such as creation,
 * is therefore told apart from what waits for a frame, such as the start, timed calls and
 * destruction.
 */
#include "engine/anim/tween.h"
#include "engine/engine_fixture.h"
#include "engine/scene/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace palvoro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes every callback it gets, after its name, so that several witnesses can share one list. It
// keeps only a reference, so the list has to outlive it.
struct Witness : Component {
  Witness(std::vector<std::string>& notes, std::string name = {}) : notes(notes), name(std::move(name)) {}

  void Say(std::string what) { notes.push_back(name + what); }
  void OnCreate() override { Say("create"); }
  void OnEnable() override { Say("enable"); }
  void OnStart() override { Say("start"); }
  void OnFrame() override { Say("frame"); }
  void OnDisable() override { Say("disable"); }
  void OnDestroy() override { Say("destroy"); }
  void OnPause(bool paused) override { Say(paused ? "pause" : "resume"); }

  std::vector<std::string>& notes;
  std::string name;
};

// Takes both by value: a coroutine copies its parameters into its own frame, so the temporaries
// that the tests pass are still there after the wait.
Routine After(Wait wait, Callback then) {
  co_await wait;
  then();
}

using SceneTest = BareEngineTest;

TEST_F(SceneTest, AFrameRunsItsStepsInOrder) {
  Node& node = NewNode();
  auto& witness = node.Add<Witness>(notes);
  // The work is set up in another order than it runs in, so the list below shows the engine's
  // order and not that of the calls.
  witness.StartRoutine(After(EndOfFrame(), Note("end of frame")));
  TweenValue(node, 0, [&](float) { Note("animation")(); });
  witness.StartRoutine(After(NextFrame(), Note("routine 1")));
  witness.StartRoutine(After(Seconds(0), Note("routine 2")));
  witness.Invoke(0, Note("delayed call"));
  node.Add<BoxCollider>(Vec2(100, 100)).onPress = [&](bool) {
    Note("input")();
    // Destroyed by the first step of the frame, the node still gets all the later ones, and
    // "disable" and "destroy" come last.
    node.Destroy();
  };
  Send(Kind::TouchDown);
  EXPECT_THAT(notes, ElementsAre("create", "enable", "input", "start", "frame", "delayed call", "routine 1",
                                 "routine 2", "animation", "end of frame", "disable", "destroy"));
}

TEST_F(SceneTest, CreationWaitsForTheTemplateAndForActivation) {
  Node* hidden = nullptr;
  MainCamera().Instantiate("Screen", [&](Node& root) {
    root.Add<Witness>(notes, "root ");
    root.AddChild("Shown").Add<Witness>(notes, "child ");
    hidden = &root.AddChild("Hidden");
    hidden->Add<Witness>(notes, "hidden ");
    hidden->SetActive(false);
    // Nothing is called while the template is still being built; once it is complete, children are
    // created before their parent.
    EXPECT_THAT(notes, IsEmpty());
  });
  EXPECT_THAT(Notes(), ElementsAre("child create", "child enable", "root create", "root enable"));
  hidden->SetActive(true);
  EXPECT_THAT(Notes(), ElementsAre("hidden create", "hidden enable"));
}

// The child is destroyed by itself and then twice more through its parent, yet it notes a single
// "destroy". Until the frame ends its handle still holds, and it even gets its start and its
// frame.
TEST_F(SceneTest, DestructionIsDeferredHarmlessTwiceAndEmptiesHandlesAndActions) {
  Node& parent = NewNode();
  const Handle<Witness> witness = parent.AddChild("Child").Add<Witness>(notes);
  const Action action = ACTION(witness, Say, "called");
  witness->Invoke(1, Note("too late"));
  witness->GetNode().Destroy();
  parent.Destroy();
  parent.Destroy();
  EXPECT_TRUE(witness);
  Step();
  NewNode().Add<Component>();  // may be given the dead one's memory
  action();
  // At 90 frames, or 1.5 s, the call that was due after 1 s would have come.
  Step(90);
  EXPECT_FALSE(witness);
  EXPECT_THAT(notes, ElementsAre("create", "enable", "start", "frame", "disable", "destroy"));
}

TEST_F(SceneTest, AFaultEndsOnlyItsOwnCallback) {
  auto& owner = NewNode().Add<Component>();
  // An empty handle is used on purpose. The fault ends this routine and is reported with the
  // type's name, while the routine after it runs in the same frame.
  owner.StartRoutine(After(NextFrame(), [] { Handle<Node>()->Destroy(); }));
  owner.StartRoutine(After(NextFrame(), Note("next")));
  Step();
  EXPECT_THAT(notes, ElementsAre("next"));
  EXPECT_THAT(TakeMissingReports(), ElementsAre(testing::HasSubstr("Node")));
}

// The node lies (0, 60) from the parent. Turned back by the parent's 90 degrees that is (60, 0),
// and halved by its scale (30, 0); the rotation becomes 0 - 90 and the scale 1 / 2.
TEST_F(SceneTest, ReparentingKeepsThePlaceInTheWorld) {
  Node& parent = NewNode({100, 0});
  parent.rotation = 90;
  parent.SetScale(2);
  Node& node = NewNode({100, 60});
  node.SetParent(parent);
  EXPECT_THAT(node.position, IsNear(Vec2(30, 0)));
  EXPECT_NEAR(node.rotation, -90, 0.01);
  EXPECT_NEAR(node.scale.x, 0.5, 0.001);
  parent.SetParent(node);  // would make a ring
  EXPECT_EQ(parent.Parent(), &MainCamera());
}

TEST_F(SceneTest, ACloneHasTheWidgetsAndNoBehaviour) {
  Node& original = NewNode();
  original.AddChild("Text", {5, 6}).Add<Label>().SetText("word");
  original.Add<Witness>(notes);
  Node& clone = original.Clone(original);
  EXPECT_EQ(clone.Find("Text")->Get<Label>()->Text(), "word");
  EXPECT_EQ(clone.Children().size(), 1u);
  EXPECT_FALSE(clone.Get<Witness>());
}

// While activation is not allowed, the load stops at a progress of 0.9 and the old scene stays
// whole. Once allowed, one step swaps the scenes: the passing node goes, and the manager, marked
// to be kept, stays.
TEST_F(SceneTest, ASceneLoadIsHeldUntilAllowedAndSparesPersistentObjects) {
  struct Radio : Component, Singleton<Radio> {};
  RegisterScene("Next", [](Node& camera) { camera.AddChild("Content"); });
  const Handle<Node> passing = NewNode();
  Instantiate("Manager", [](Node& root) { root.Add<Radio>(); }).KeepAcrossScenes();
  const auto load = LoadSceneAsync("Next", false);
  Step(5);
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_TRUE(passing);
  load->allowActivation = true;
  Step();
  EXPECT_TRUE(load->Done());
  EXPECT_FALSE(passing);
  EXPECT_TRUE(Radio::Exists());
  EXPECT_TRUE(MainCamera().Find("Content"));
}

TEST_F(SceneTest, NoFrameRunsWhilePausedButRealTimeGoesOn) {
  auto& owner = NewNode().Add<Component>();
  owner.StartRoutine(After(RealSeconds(5), Note("real")));
  owner.StartRoutine(After(Seconds(5), Note("game")));
  Send(Kind::Pause);
  // Ten seconds pass while paused, more than either wait. After the resume only the wait in real
  // time is over, as the game's time stood still.
  Step(600);
  EXPECT_THAT(notes, IsEmpty());
  Send(Kind::Resume);
  EXPECT_THAT(notes, ElementsAre("real"));
}

using RoutineTest = BareEngineTest;

Task<int> Doubled(int number) {
  co_await NextFrame();
  co_return number * 2;
}

// Notes 1 at once, as a routine runs up to its first wait when it is started, and then 2, 4, 8 and
// so on, one a frame. The callback comes before the note, so it sees the list without the number
// that is about to be added.
Routine Count(std::vector<std::string>* notes, Callback each) {
  for (int number = 1;; number = co_await Doubled(number)) {
    Call(each);
    notes->push_back(std::to_string(number));
  }
}

TEST_F(RoutineTest, StopsItselfAtItsNextWait) {
  auto& owner = NewNode().Add<Component>();
  const auto routine = owner.StartRoutine(Count(&notes,
                                                [&] {
                                                  // True when 4 is about to be noted. Stopping does
                                                  // not cut the routine off in the middle: it notes
                                                  // the 4 and ends at the wait that follows.
                                                  if (notes.size() == 2) owner.StopRoutine("count");
                                                }),
                                          "count");
  Step(10);
  EXPECT_THAT(notes, ElementsAre("1", "2", "4"));
  EXPECT_FALSE(routine.Running());
}

TEST_F(RoutineTest, MayDestroyItsOwner) {
  auto& owner = NewNode().Add<Component>();
  owner.StartRoutine(Count(&notes, [&] {
    // The owner is destroyed just before 2 is noted; the routine still gets to its next wait, and
    // no 4 follows.
    if (!notes.empty()) owner.GetNode().Destroy();
  }));
  Step(10);
  EXPECT_THAT(notes, ElementsAre("1", "2"));
}

// Switched off and on again between two frames, the owner keeps its routine, which notes 2.
// Switched off while a frame runs, it loses the routine for good, though not its delayed call, and
// switching it on later brings nothing back.
TEST_F(RoutineTest, EndsOnlyIfItsOwnerIsStillInactiveAtItsTurn) {
  auto& owner = NewNode().Add<Component>();
  owner.StartRoutine(Count(&notes, {}));
  owner.SetActive(false);
  owner.SetActive(true);
  Step();
  owner.SetActive(false);
  owner.Invoke(0, Note("delayed calls go on"));
  Step();
  owner.SetActive(true);
  Step(3);
  EXPECT_THAT(notes, ElementsAre("1", "2", "delayed calls go on"));
}

Routine AfterCondition(Callback then) {
  co_await Until([] { return true; });
  then();
}

TEST_F(RoutineTest, AConditionThatHoldsStillTakesAFrame) {
  auto& owner = NewNode().Add<Component>();
  // Started from a delayed call, which a frame runs before its routines, so the condition could be
  // looked at in that same frame; it still takes until the next one.
  owner.Invoke(0, [&] { owner.StartRoutine(AfterCondition(Note("done"))); });
  Step();
  EXPECT_THAT(notes, IsEmpty());
  Step();
  EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(RoutineTest, ARepeatingCallKeepsTimeAndIsCancelledByName) {
  auto& owner = NewNode().Add<Component>();
  owner.InvokeRepeating(1, 1, Note("tick"));
  // A hundred seconds in steps of 1/60 s have to give exactly 100 ticks, so lateness of single
  // frames must not add up.
  Step(60 * 100);
  EXPECT_EQ(Notes().size(), 100u);
  owner.CancelInvoke("Note");
  Step(120);
  EXPECT_THAT(notes, IsEmpty());
}

}  // namespace
}  // namespace palvoro
