/*
 * Shifts an anchor's pixel offset away from display edges that lie outside the safe area. OnCreate
 * stores the offset the anchor came with, and each update adds the current shift to that stored
 * value.
 */
#include "core/fitting/safe_area_patch.h"

#include "engine/runtime.h"
#include "engine/ui/layout.h"

namespace palvoro {
namespace {

// In whole pixels, between the safe area and the top or the right edge.
float FarInset(float start, float length, float screen) {
  return screen - std::trunc(length) - std::trunc(start);
}

float ShiftAlong(float side, float start, float length, float screen) {
  // With a 2340 pixel screen and a safe area from 60 with length 2190, side 0 moves by 30. Side 1
  // has an inset of 2340 - 2190 - 60 = 90 and moves by -45. Any other side, such as a centre,
  // stays put, as does an axis that the safe area fills.
  if (length == screen) return 0;
  if (side == 0) return start / 2;
  return side == 1 ? -std::trunc(FarInset(start, length, screen) / 2) : 0;
}

}  // namespace

Vec2 SafeAreaShift(Vec2 side, const Rect& safeArea, Vec2 screenPixels) {
  return {ShiftAlong(side.x, safeArea.min.x, safeArea.Size().x, screenPixels.x),
          ShiftAlong(side.y, safeArea.min.y, safeArea.Size().y, screenPixels.y)};
}

bool NguiSafeAreaPatch::IsNotchDisplay_LeftMiddle() {
  const Rect safe = Screen::SafeArea();
  return safe.Size() - Vec2(std::abs(safe.min.x), std::abs(safe.min.y)) != Screen::PixelSize();
}

float NguiSafeAreaPatch::GetRightOffset() {
  const Rect safe = Screen::SafeArea();
  const float width = Screen::PixelSize().x;
  return safe.Size().x == width ? 0 : FarInset(safe.min.x, safe.Size().x, width);
}

void NguiSafeAreaPatch::OnCreate() {
  CurrentAnchor = GetNode().Get<Anchor>();
  if (!CurrentAnchor) return;
  UpdateNOAd();
  // Has to be read before the first shift; otherwise the shift would become part of the base and
  // be added again on every update.
  baseOffset = CurrentAnchor->pixelOffset;
  SetUIAnchorOffset();
}

void NguiSafeAreaPatch::SetUIAnchorOffset() {
  if (!CurrentAnchor) return;
  CurrentAnchor->pixelOffset =
      baseOffset + SafeAreaShift(CurrentAnchor->side, Screen::SafeArea(), Screen::PixelSize());
  CurrentAnchor->Apply();
}

}  // namespace palvoro
