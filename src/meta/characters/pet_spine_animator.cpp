/*
 * Plays the pet's animations from two independent timers: a coroutine that queues fidgets, and a
 * repeating call that barks after PetAlarm. Game events start and stop them through the flags
 * stopAnimation and barking, which the timers test on each round.
 */
#include "meta/characters/pet_spine_animator.h"

#include "core/popup/popup_manager.h"
#include "engine/anim/skeleton.h"
#include "engine/base/random.h"
#include "meta/characters/figures.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

constexpr float kFidgetInterval = 5;
constexpr float kFirstBarkDelay = 5;
constexpr float kBarkInterval = 10;

}  // namespace

void KXPetSpineAnimator::OnCreate() {
  RegisterGameEvents(
      {GameEventType::PetAlarm, GameEventType::StartPetAnimation, GameEventType::StopPetAnimation});
  Rest();
  PlayAnimationSounds(*spineAnimation);
}

void KXPetSpineAnimator::HandleGameEvent(GameEvent& ge) {
  switch (ge.eventType) {
    case GameEventType::PetAlarm:
      barking = true;
      // Cancelling first makes a second PetAlarm restart the wait instead of adding another
      // series. Barks fall due after 5, 15 and 25 seconds, and so on.
      CancelInvoke("SetPetAlarm");
      return InvokeRepeating(kFirstBarkDelay, kBarkInterval, ACTION(*this, SetPetAlarm));
    // The flag is cleared first, because IdleCycle tests it before its first fidget.
    case GameEventType::StartPetAnimation: stopAnimation = false; return StartIdleCycle();
    case GameEventType::StopPetAnimation:
      idleCycle.Stop();
      barking = false;
      stopAnimation = true;
      return Rest();
    default: return;
  }
}

void KXPetSpineAnimator::Rest() { spineAnimation->SetAnimation(EnumName(E_PetSkinAnim::idle1), true); }

void KXPetSpineAnimator::StartIdleCycle() {
  idleCycle.Stop();
  idleCycle = StartRoutine(IdleCycle());
}

Routine KXPetSpineAnimator::IdleCycle() {
  using enum E_PetSkinAnim;
  while (!stopAnimation) {
    spineAnimation->AddAnimation(EnumName(Rng().Range(0, 2) == 0 ? idle2 : idle3), false);
    spineAnimation->AddAnimation(EnumName(idle1), true);
    co_await RealSeconds(kFidgetInterval);
  }
}

void KXPetSpineAnimator::SetPetAlarm() {
  if (!FiguresMayAct()) return;
  // A stop merely clears the flag; the repeating call ends itself here, at its next turn in the
  // lobby.
  if (!barking) return CancelInvoke("SetPetAlarm");
  spineAnimation->SetAnimation(EnumName(E_PetSkinAnim::alarm), false);
  spineAnimation->AddAnimation(EnumName(E_PetSkinAnim::idle1), true);
}

void KXPetSpineAnimator::OnClickLetter() {
  // Reading and clearing the flag in one step lets one alarm open the reward popup only once.
  if (!std::exchange(Logic().petAlarmForNewClear, false)) return;
  petMsgObj->SetActive(false);
  LoadPopup(E_PopupPrefab::QF_4001_1_Popup_DogReward);
  SendGameEvent(GameEventType::EnterInit, false);
  Rest();
}

}  // namespace palvoro
