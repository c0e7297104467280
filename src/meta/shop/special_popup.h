// Announces a limited offer over the lobby, whose child it is: PopupManager knows nothing of it. A bundle
// slot on the same object shows and sells the offer. Any change to the shop's list closes it.
#pragma once

#include "core/events/game_event_handler.h"
#include "engine/anim/clip.h"

namespace palvoro {

class Animator;
class QFAnimationEvent;

class QFSpecialPopup : public GameEventHandler {
 public:
  static constexpr char kCloseTrigger[] = "ClosePopup";

  Clip loadAnim;
  Clip closeAnim;
  Handle<Animator> anim;
  Handle<QFAnimationEvent> animEvent;

  void ClosePopup();

  void OnCreate() override;
  void HandleGameEvent(GameEvent&) override { ClosePopup(); }

 private:
  void OnCallback();
};

void BuildSpecialOffer(Node& root);

}  // namespace palvoro
