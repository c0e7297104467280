// Keeps the pet lively: it rests, fidgets every few seconds and, once alerted, barks now and then in the
// lobby.
#pragma once

#include "core/events/game_event_handler.h"
#include "engine/base/enum.h"

namespace palvoro {

class Skeleton;

// At rest, two fidgets and the bark.
NAMED_ENUM(E_PetSkinAnim, idle1, idle2, idle3, alarm);

class KXPetSpineAnimator : public GameEventHandler {
 public:
  Handle<Skeleton> spineAnimation;
  Handle<Node> petMsgObj;

  // One bark, if this is the place for it.
  void SetPetAlarm();
  void OnClickLetter();

  void OnCreate() override;
  void OnStart() override { StartIdleCycle(); }
  void HandleGameEvent(GameEvent& ge) override;

 private:
  void Rest();
  void StartIdleCycle();
  Routine IdleCycle();

  RoutineHandle idleCycle;
  bool barking = false;
  bool stopAnimation = false;
};

}  // namespace palvoro
