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

  // A sheet with a list on it, from `top` to the foot of the screen. A popup covers the banner; on a screen,
  // the list stops short of it.
  enum class Foot { AboveBanner, OverBanner };
  ListParts ListSheet(float top, Foot foot) const;
  // A tab to stand on the sheet: its plate, for the screen to size, and its label.
  static Tag SheetTab(Node& face, const std::string& captionId);

  Node& node;  // its origin is the middle of the top bar's lower edge

 private:
  Vec2 size;
};

}  // namespace palvoro::kit
