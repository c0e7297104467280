// What the letter wheel and its buttons share during a drag.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace palvoro {

class QFBtnTable;
class WordButton;

enum class E_BtnDir { UP, DOWN, RIGHT, DOWNRIGHT, UPRIGHT, LEFT, UPLEFT, DOWNLEFT };

struct WheelState {
  Handle<QFBtnTable> m_btnTable;
  bool ButtonTableDragOn = false;
  std::vector<Handle<WordButton>> prevWordBtn;  // the chosen buttons, in order
  std::vector<E_BtnDir> clickedBtnList;         // and their places
  std::vector<Handle<Node>> drawedLineList;
  std::optional<Vec2> TableBtn;  // where the last button was chosen, in world units

  // What the buttons ask the wheel to do in its next frame.
  bool CreateLine = false;      // start a line at TableBtn
  bool UpdateLine = false;      // keep the last line's end under the finger
  bool ResolutionLine = false;  // fix the last line between the last two buttons
};

}  // namespace palvoro
