/*
 * Builds the pictures that fly over the play screen. Each builder gives its root a panel of its
 * own and then adds the look and, for some, a component that runs the effect. The magnifier, the
 * saucer and the butterflies also get a flight here, whose end calls their component; its start
 * and goal are not set by the builders.
 */
#include "core/effects/animation_event.h"
#include "kit/kit.h"
#include "puzzle/effects/letter_flight.h"
#include "puzzle/effects/magnifier_pref.h"
#include "puzzle/effects/reward_effects.h"

namespace palvoro {
namespace {

// Over the whole play screen, and under the popups.
constexpr int kFlightRenderQueue = 3600;

// The queue belongs to the panel on the root, so each builder calls this to lift its whole effect
// at once.
void DrawOverScreen(Node& root) { root.Add<Panel>().renderQueue = kFlightRenderQueue; }

// Returns the flight for a component that has to keep hold of it, as the magnifier does.
TweenTransform& AddFlight(Node& root, float seconds, Callback onFinished) {
  auto& flight = root.Add<TweenTransform>();
  flight.duration = seconds;
  flight.With(Ease::InOutSine).Then(std::move(onFinished));
  return flight;
}

}  // namespace

void BuildWordTweenPref(Node& root) {
  DrawOverScreen(root);
  kit::Image(root, "res_stone_choice");
  kit::FreeText(root, {0, 5}, kit::kTitle.Sized(62).In(kWhite));
  kit::StarBurst(root, {}, 90);
}

void BuildBonusMagnifierPref(Node& root) {
  constexpr float kTurn = 0.16f;
  DrawOverScreen(root);
  auto& magnifier = root.Add<KXMagnifierPref>();
  // The glass is a child of its own, so the clips can scale it while the flight moves the root. It
  // starts hidden, so nothing shows before it is brought out.
  Node& glass = kit::Hidden(root.AddChild("Glass"));
  kit::Image(glass, "item_magnifier", {18, -18}, {150, 150});
  magnifier.magnifierObj = glass;
  magnifier.tweenTransform = AddFlight(root, 0.5f, ACTION(magnifier, OnFinishedTween));
  magnifier.animationEvent = root.Add<QFAnimationEvent>();
  // Both clips fire the same event at their very end, so its name does not tell which of them is
  // over. The easing makes the glass swell a little past full size when it appears, and again
  // before it shrinks away.
  magnifier.animator = root.Add<Animator>()
                           .Add(Clip("magnifier_appear", kTurn)
                                    .Scale(glass, {{0, 0}, {kTurn, 1, Ease::OutBack}})
                                    .Event(kTurn, "OnCallback"))
                           .Add(Clip("magnifier_disappear", kTurn)
                                    .Scale(glass, {{0, 1}, {kTurn, 0, Ease::InBack}})
                                    .Event(kTurn, "OnCallback"));
}

void BuildBonusWordTweenPref(Node& root) {
  DrawOverScreen(root);
  // Only the style is given here, so the component keeps the label to fill in the answer.
  root.Add<QFBonusWordTweenPref>().answerLabel = kit::FreeText(root, {}, kit::kTitle.OnScenery());
}

void BuildUfoPref(Node& root) {
  DrawOverScreen(root);
  auto& ufo = root.Add<QFUfoPref>();
  // The bobbing is put on the picture and the flight on the root, so the two motions add up.
  kit::Bob(kit::Image(root, "icon_saucer"));
  AddFlight(root, 0.8f, ACTION(ufo, OnFinishedTween));
}

void BuildButterFlyPref(Node& root) {
  DrawOverScreen(root);
  auto& butterflies = root.Add<QFButterFlyPref>();
  // One butterfly comes at once and two more each second, so a flight of one second shows about
  // three. Each lives at least a second, so the first lasts about as long as the flight. The
  // system loops and does not stop by itself on arrival, and the component holds it.
  butterflies.ButterFlyParticleSystem = root.Add<ParticleSystem>(ParticleRecipe{.picture = "icon_butterfly",
                                                                                .burst = 1,
                                                                                .rate = 2,
                                                                                .loops = true,
                                                                                .area = {70, 70},
                                                                                .life = {1, 1.5f},
                                                                                .speed = {10, 30},
                                                                                .size = {36, 52},
                                                                                .angle = {-30, 30},
                                                                                .twinkles = true});
  AddFlight(root, 1, ACTION(butterflies, OnFinishedTween));
}

}  // namespace palvoro
