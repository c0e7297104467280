// What is on screen, told in words: for tests and the driver. Boxes and points are in pixels from the top
// left.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace palvoro {

struct LabelInfo {
  std::string text;
  Rect box;
  bool overflows;    // its own box or the screen's sides
  float overflowBy;  // in pixels, the most by which it passes either
  int missingGlyphs;
  Handle<Node> node;
};

struct ButtonInfo {
  std::string action;
  Vec2 point;  // where a tap reaches it
  Handle<Node> node;
};

// Both run from back to front.
std::vector<LabelInfo> VisibleLabels();
std::vector<ButtonInfo> ReachableButtons();

}  // namespace palvoro
