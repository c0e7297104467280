/*
 * Drives the effect components in a running game fixture and looks up the state names they play
 * by. The component tests put a node under the main camera or load one from a registered template,
 * let frames or game time pass, then read the node or a counter. The waits are chosen to fall just
 * before or just after a deadline, so a changed duration needs new waits.
 */
#include "core/effects/anim_states.h"
#include "core/effects/animation_event.h"
#include "core/effects/particle.h"
#include "core/loading/load_manager.h"
#include "engine/anim/animator.h"
#include "engine/anim/particles.h"
#include "support/game_fixture.h"

namespace palvoro {
namespace {

using Effects = GameFixture;

TEST(AnimState, ComesFromTheListOrIsTheMembersName) {
  // The state's name has a second l that the member lacks, so the text must not be tidied to match
  // the enum.
  EXPECT_EQ(AnimState(E_Anim::UFO_fail), "ufo_faill");
  EXPECT_EQ(AnimState(E_Anim::Dogbox_open_ad), "Dogbox_open_ad");
  EXPECT_EQ(AnimState(E_Anim::skin_disappear), "skin_disappear");
}

TEST_F(Effects, AParticleEffectEndsWithItsLife) {
  LoadManager::Instance().PrefabList.Add("Puff", [](Node& root) {
    auto& effect = root.Add<QFParticle>();
    effect.lifeTime = 1.5f;
    effect.targetRQ = 4100;
    root.AddChild("Spray").Add<ParticleSystem>();
  });
  const Handle<QFParticle> effect = LoadItem<QFParticle>("Puff", MainCamera());
  EXPECT_EQ(effect->GetNode().GetInChildren<ParticleSystem>()->renderQueue, 4100);
  // Past the 1.5 s of life the node is only switched off, so the handle stays good and the effect
  // can be played again.
  Wait(1.6);
  EXPECT_FALSE(effect->GetNode().ActiveSelf());

  effect->isDestroy = true;
  effect->PlayParticle();
  // Life counts anew from PlayParticle: the node is still on at 1.4 s, and at 1.6 s isDestroy
  // makes it go for good.
  Wait(1.4);
  EXPECT_TRUE(effect->GetNode().ActiveSelf());
  Wait(0.2);
  EXPECT_FALSE(effect);
}

TEST_F(Effects, ARenderQueueIsGivenBack) {
  Node& node = MainCamera().AddChild("Spray");
  const auto& spray = node.Add<ParticleSystem>();
  auto& control = node.Add<QFRenderQueueControl>();
  control.SetRenderQueue(3004);
  EXPECT_EQ(spray.renderQueue, 3004);
  control.RemoveComponent();
  RunFrames();
  EXPECT_EQ(spray.renderQueue, std::nullopt);
}

TEST_F(Effects, ClipEventsReachTheStoredActions) {
  Node& node = MainCamera().AddChild("Door");
  auto& relay = node.Add<QFAnimationEvent>();
  auto& animator = node.Add<Animator>();
  animator.Add(Clip("open", 0.1f).Event(0, "OnCallback").Event(0.1f, "OnCallbackDropGroup"));
  int calls = 0;
  relay.SetBlockGroupCallBack([&] { ++calls; });
  // The second round shows that the stored action is not used up: two plays, two calls.
  for (int i = 0; i < 2; ++i) {
    animator.Restart("open");
    Wait(0.2);
  }
  EXPECT_EQ(calls, 2);
}

TEST_F(Effects, TheEndOfASprayIsReportedOnce) {
  int stops = 0;
  MainCamera().Instantiate("Spray", [&](Node& node) {
    node.Add<ParticleSystem>(ParticleRecipe{.picture = "shadow", .burst = 3, .life = {1, 1}});
    node.Add<ParticleSysCallback>().SetParticleCallback([&] { ++stops; });
  });
  Wait(0.8);
  EXPECT_EQ(stops, 0);
  Wait(1);
  EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace palvoro
