// A full-screen page whose list takes whatever height is left: the shop, the skins.
#pragma once

#include "kit/pieces.h"

namespace palvoro::kit {

class Page {
 public:
  static constexpr float kWidth = 720;

  // It is scaled down on a screen that is narrower, or has less than `leastHeight` between top bar and
  // banner.
  Page(Node& parent, float leastHeight);

  // A sheet that runs from `top` off the foot of the screen, with a list on it that ends above the banner.
  ListParts ListSheet(float top) const;
  // A tab to stand on the sheet: its plate, for the screen to size, and its label.
  static Tag SheetTab(Node& face, const std::string& captionId);

  Node& node;  // its origin is the middle of the top bar's lower edge

 private:
  Vec2 size;
};

}  // namespace palvoro::kit
