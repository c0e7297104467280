// Sits beside an Animator and passes its clips' events on to actions that code has stored. A clip names them
// "OnCallback", "OnCallbackTwo", "OnCallbackThree", "OnDropCallback" and "OnCallbackDropGroup"; "OnPlaySound"
// plays the sound that its argument names. An action stays stored after it has run.
#pragma once

#include "engine/scene/component.h"

namespace palvoro {

class QFAnimationEvent : public Component {
 public:
  void SetCallback(Callback action) { callback = std::move(action); }
  void SetCallbackTwo(Callback action) { callbackTwo = std::move(action); }
  void SetCallbackThree(Callback action) { callbackThree = std::move(action); }
  void SetDropCallback(Callback action) { dropCallback = std::move(action); }
  void SetBlockGroupCallBack(Callback action) { blockGroupCallback = std::move(action); }
  // Forgets all five.
  void InitCallback() {
    callback = callbackTwo = callbackThree = dropCallback = blockGroupCallback = nullptr;
  }

  void OnClipEvent(const std::string& name, const std::string& argument) override;

 private:
  Callback callback;
  Callback callbackTwo;
  Callback callbackThree;
  Callback dropCallback;
  Callback blockGroupCallback;
};

}  // namespace palvoro
