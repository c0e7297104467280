/*
 * Matches a clip event's exact, case-sensitive name to a stored action or to the sound player; a
 * name that fits none of them is ignored.
 */
#include "core/effects/animation_event.h"

#include "core/sound/play_sound.h"

namespace palvoro {

void QFAnimationEvent::OnClipEvent(const std::string& name, const std::string& argument) {
  if (name == "OnCallback") return Call(callback);
  if (name == "OnCallbackTwo") return Call(callbackTwo);
  if (name == "OnCallbackThree") return Call(callbackThree);
  if (name == "OnDropCallback") return Call(dropCallback);
  if (name == "OnCallbackDropGroup") return Call(blockGroupCallback);
  if (name == "OnPlaySound") return PlaySound(argument);
}

}  // namespace palvoro
