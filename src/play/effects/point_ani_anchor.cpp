/*
 * Shows, moves and hides a finger that slides over a framed word on the board. The builder puts
 * the frame on the root and the finger on a child with a looping tween; a hint event then gives
 * both their place and size. It starts inactive and stays so until a hint says otherwise.
 */
#include "play/effects/point_ani_anchor.h"

#include "kit/surfaces.h"
#include "puzzle/board/starting_point.h"

namespace palvoro {
namespace {

constexpr float kTileLength = 100;
// A tile's place is the middle of its upper edge, so the frame hangs below the places.
constexpr float kRowDrop = 48, kRowMargin = 20, kRowHeight = 106;
constexpr float kColumnDrop = 50, kColumnMargin = 26, kColumnWidth = 120;
constexpr float kSlideSeconds = 1.3f;

}  // namespace

void PointAniAnchor::OnCreate() {
  RegisterGameEvents({GameEventType::OffGameSceneSpine, GameEventType::UpdateTutorialFingerHint});
  SetActive(false);
}

void PointAniAnchor::HandleGameEvent(GameEvent& ge) {
  const bool shown = ge.eventType == GameEventType::UpdateTutorialFingerHint && ge.ReadBool();
  SetActive(shown);
  if (!shown) return;
  // Braces make the two reads run left to right; inside parentheses their order would be open, and
  // x and y could swap.
  const Vec2 from{ge.ReadFloat(), ge.ReadFloat()};
  const Vec2 to{ge.ReadFloat(), ge.ReadFloat()};
  const bool isVertical = ge.ReadBool();
  Show(from, to, isVertical, ge.ReadInt());
}

void PointAniAnchor::Show(Vec2 from, Vec2 to, bool isVertical, int tileCount) {
  GetNode().scale = QFStartingPoint::BoardScale();
  pointAniTween->from = from;
  pointAniTween->to = to;
  pointAniTween->Restart();

  const float length = kTileLength * tileCount;
  maskSprite->size =
      isVertical ? Vec2(kColumnWidth, length + kColumnMargin) : Vec2(length + kRowMargin, kRowHeight);
  // For three tiles down from (0, 0) to (0, -200) the midpoint is -100; less 50 that is -150, the
  // middle of a column 300 long. The frame is then 120 by 326.
  maskSprite->GetNode().position = (from + to) / 2 - Vec2(0, isVertical ? kColumnDrop : kRowDrop);
}

PointAniAnchor& BuildFingerPointer(Node& parent, Vec2 boardOrigin) {
  Node& root = parent.AddChild("FingerPointer", boardOrigin);
  auto& pointer = root.Add<PointAniAnchor>();
  pointer.maskSprite = kit::Image(root, "play_word_frame");
  Node& hand = root.AddChild("Hand");
  kit::Image(hand, "finger", {20, -132});
  pointer.pointAniTween = hand.Add<TweenPosition>(Vec2(), Vec2(), kSlideSeconds);
  pointer.pointAniTween->With(Ease::InOutCubic).style = Tween::Style::Loop;
  return pointer;
}

}  // namespace palvoro
