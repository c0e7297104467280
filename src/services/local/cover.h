// A screen that belongs to a service and not to the game: an advertisement, a sign-in form. It lies over
// everything, the loading overlay included, takes the back key, and moves in real time, because game time
// stands still beneath it.
#pragma once

#include "engine/scene/scenes.h"

namespace palvoro {

class Cover : public Component {
 public:
  // Builds one, which must put a T on its root. The handle is empty once it has been dismissed.
  template <class T>
  static Handle<T> Open(const Builder& build) {
    return MainCamera().Instantiate("Cover", build).Get<T>();
  }

  Handle<Node> card;  // springs in

  void Dismiss() { GetNode().Destroy(); }
  void OnCreate() override;
  // A screen that opens beneath a cover pushes its own back action; the cover's stays above it, since the
  // cover is what the player sees.
  void OnFrame() override;
};

}  // namespace palvoro
