// Moves the anchor on its object out of the display's cut-outs.
#pragma once

#include "core/fitting/resolution.h"

namespace palvoro {

class Anchor;

// How far something anchored to `side` moves: half of the inset at each edge that it is anchored to.
Vec2 SafeAreaShift(Vec2 side, const Rect& safeArea, Vec2 screenPixels);

class NguiSafeAreaPatch : public QFResolution_OneTarget {
 public:
  static bool IsNotchDisplay_LeftMiddle();
  static float GetRightOffset();

  void SetUIAnchorOffset();

  void OnCreate() override;

 private:
  void UpdateResolution(E_QFResolution) override { SetUIAnchorOffset(); }

  Handle<Anchor> CurrentAnchor;
  Vec2 baseOffset;  // as the template set it
};

}  // namespace palvoro
