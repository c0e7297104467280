/*
 * Counts down the seconds a traveller spends in the lobby and plays a random emotion when they run
 * out.
 */
#include "meta/characters/spine_state_controller.h"

#include "engine/anim/skeleton.h"
#include "engine/base/random.h"
#include "meta/characters/figures.h"

namespace palvoro {
namespace {

constexpr float kShortestWait = 15;
constexpr float kLongestWait = 20;

}  // namespace

void KXSpineStateController::OnCreate() {
  if (!emotionList.empty()) RegisterGameEvent(GameEventType::ProcessOneSecond);
  PlayAnimationSounds(*curSkeletonAnimation);
}

void KXSpineStateController::HandleGameEvent(GameEvent&) {
  // The countdown pauses while FiguresMayAct is false, since the decrement is then skipped. A wait
  // of 17.3 runs out on the 18th counted second.
  if (FiguresMayAct() && --emotionChangedTime <= 0) OnClickChar();
}

void KXSpineStateController::OnClickChar() {
  if (emotionList.empty()) return;
  curSkeletonAnimation->SetAnimation(emotionList[Rng().Range(0, static_cast<int>(emotionList.size()))],
                                     false);
  curSkeletonAnimation->AddAnimation("idle", true);
  SendGameEvent(GameEventType::CharacterEmotion);
  // An emotion shown by a direct call restarts the wait as well.
  SetRandomTime();
}

void KXSpineStateController::SetRandomTime() {
  emotionChangedTime = Rng().Range(kShortestWait, kLongestWait);
}

}  // namespace palvoro
