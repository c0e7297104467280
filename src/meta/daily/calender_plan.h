// Where the parts of the calendar go. A low screen gets a tighter arrangement, since merely scaling the page
// down would make the days too small to tap and to read.
#pragma once

#include "kit/surfaces.h"

namespace palvoro {

struct CalenderPlan {
  float pageHeight;
  // From the page's middle.
  float cardY;
  Vec2 buttonAt;
  Vec2 buttonSize;
  Vec2 starsAt;  // of the selected day
  float starSize;
  // From the card's middle.
  float cardHeight;
  float titleScale;
  float barY;
  float weekdaysY;
  float weeksTop;
  float weeksHeight;

  static CalenderPlan ForScreen() {
    constexpr float kLeastRoomyHeight = 1000;
    if (kit::ContentArea().Size().y >= kLeastRoomyHeight)
      return {.pageHeight = 1050,
              .cardY = 80,
              .buttonAt = {0, -456},
              .buttonSize = {480, 124},
              .starsAt = {0, -364},
              .starSize = 72,
              .cardHeight = 790,
              .titleScale = 1,
              .barY = 236,
              .weekdaysY = 168,
              .weeksTop = 144,
              .weeksHeight = 492};
    return {.pageHeight = 740,
            .cardY = 42,
            .buttonAt = {-84, -328},
            .buttonSize = {480, 96},
            .starsAt = {250, -328},
            .starSize = 52,
            .cardHeight = 644,
            .titleScale = 0.66f,
            .barY = 204,
            .weekdaysY = 158,
            .weeksTop = 138,
            .weeksHeight = 432};
  }
};

}  // namespace palvoro
