// What the player and the desktop do to the game.
#pragma once

#include <string>

#include "platform/geometry.h"

namespace palvoro::platform {

struct InputEvent {
  enum class Kind {
    TouchDown,
    TouchMove,
    TouchUp,
    Wheel,
    Back,
    Text,
    Backspace,
    Submit,
    Pause,
    Resume,
    FocusLost,
    FocusGained,
    Exposed,  // the picture must be drawn again
    Quit,
  };

  Kind kind;
  Vec2 position;    // of a touch or the wheel, in the canvas's pixels
  float wheel = 0;  // notches, positive away from the player
  std::string text;
};

}  // namespace palvoro::platform
