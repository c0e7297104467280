/*
 * Builds the play counter and buttons that the album and the story's result share, and the framed
 * photo both show. The count, the stage and the button's tone are left to StoryControls::Offer.
 */
#include "kit/kit.h"
#include "play/story/story_controls.h"

namespace palvoro {

StoryControls& BuildStoryControls(Node& parent, Vec2 playsAt, Vec2 buttonsAt, Action onNext) {
  auto& controls = parent.AddChild("StoryControls").Add<StoryControls>();

  Node& plays = kit::Plate(controls, playsAt, {250, 56});
  for (float x = -86; auto& icon : controls.storyRemainCountObj) {
    // The icon hangs in its socket, so a used play leaves the empty circle. Sockets and star burst
    // share the plate as parent, which lets Refresh copy a socket's position unconverted.
    Node& socket = kit::Image(plays, "circle", {x, 0}, {24, 24}, kit::kTrack);
    icon = kit::Image(socket, "icon_book", {}, {42, 42}).GetNode();
    x += 48;
  }
  controls.remainCount = kit::Text(plays, {78, 0}, {72, 44}, kit::kBody);
  controls.remainCountEffect = kit::Hidden(kit::StarBurst(plays, {}, 80)).GetNode();

  Node& row = controls.GetNode().AddChild("Buttons", buttonsAt);
  controls.btnTable = row.Add<TableLayout>(0, Vec2(14, 0), Pivot::Centre);
  const auto next = kit::PushButton(row, kit::kGo, {}, {250, 104}, std::move(onNext), {}, "glyph_play");
  controls.nextBtn = next.node;
  controls.nextBtnPlate = next.plate;
  controls.nextBtnLb = next.label;
  controls.nextBtnCol = next.collider;
  const auto ad =
      kit::PushButton(row, kit::kSun, {}, {190, 104}, ACTION(controls, OnClickAD), {}, "icon_video");
  ad.label->SetText("+1");
  controls.adBtn = ad.node;
  return controls;
}

Sprite& BuildFramedPhoto(Node& parent, Vec2 at, Vec2 size) {
  const Vec2 frameSize = size + Vec2(28, 28);
  Node& frame = parent.AddChild("Photo", at);
  frame.Add<BoxCollider>(frameSize);
  kit::Plate(frame, {0, -6}, frameSize, kit::kNight.WithAlpha(0.22f), 16);
  kit::Plate(frame, {}, frameSize, kWhite, 16);
  // Callers reach the frame as this picture's Parent(), so no node may come between them.
  return kit::Image(frame, "", {}, size);
}

}  // namespace palvoro
