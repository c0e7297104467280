/*
 * Builds the node trees of the album and of a single slot in its list, and stores in KXPopupShare
 * and KXPhotoSlotPref the handles they work through. BuildAlbum makes the photo list and a hidden
 * chapter view with scenery of its own. That view is laid out from the top down: the photo's frame
 * places the controls and the story text, and the text takes what is left below.
 */
#include "core/effects/animation_event.h"
#include "core/tables/theme_table.h"
#include "kit/kit.h"
#include "play/story/photo_slot_pref.h"
#include "play/story/popup_share.h"
#include "play/story/story_controls.h"

namespace palvoro {
namespace {

constexpr Vec2 kPhotoSlot{296, 338};
constexpr Vec2 kSlotPhoto{264, 198};
constexpr float kControlsHeight = 170;

// The album covers the banner, and so has its room too.
Rect AlbumArea() { return {-Screen::Size() / 2, kit::ContentArea().max}; }

Node& BuildScenery(Node& parent) { return kit::Backdrop(parent, DT_KX_Themes::GetThemeName() + "_blur"); }

Node& BuildPhotoList(KXPopupShare& album, Node& parent) {
  const Rect area = AlbumArea();
  Node& page = parent.AddChild("Photos");
  kit::ScreenTitle(page, "common_album");
  const Vec2 title(0, kit::kScreenTitleHeight);
  // Taking the title's height off the size and moving the centre down by half of it lowers the top
  // edge alone. With an area from -960 to 800 and a title of 100, the list runs from -960 to 700.
  const auto list = kit::ScrollList(page, area.Centre() - title / 2, area.Size() - title);
  list.view.padding = 12;
  album.scrollView = list.view;
  album.listAnchorY = area.max.y;
  album.table = list.content.Add<TableLayout>(2, Vec2(std::min(28.0f, area.Size().x / 50), 16), Pivot::Top);
  return page;
}

// The photo leans in as the camera zooms, and the flash ends it.
void BuildShareClip(KXPopupShare& album, Node& photo, Vec2 size) {
  Node& flash = photo.AddChild("Flash").Add<ColorBox>(size, kWhite);
  flash.alpha = 0;
  album.animationEvent = photo.Add<QFAnimationEvent>();
  // The flash starts as OnCallbackTwo fires at 0.5, is full at 0.55 and has faded when OnCallback
  // fires at 1. The clip ends on the values that idle holds, so the change back does not jump.
  // That change needs the parameter set to false again.
  album.animator = photo.Add<Animator>()
                       .AddDefault(Clip("idle", 0).Alpha(flash, {{0, 0}}).Rotation(photo, {{0, 0}}))
                       .Add(Clip("share", 1)
                                .Rotation(photo, {{0, 0}, {0.4f, -3, Ease::OutQuad}, {0.6f, -3}, {1, 0}})
                                .Alpha(flash, {{0, 0}, {0.5f, 0}, {0.55f, 1}, {1, 0}})
                                .Event(0, "OnCallbackThree")
                                .Event(0.5f, "OnCallbackTwo")
                                .Event(1, "OnCallback"))
                       .OnBool("idle", KXPopupShare::kShareParameter, true, "share")
                       .OnBool("share", KXPopupShare::kShareParameter, false, "idle");
}

// Returns the height of the frame's lower edge.
float BuildBigPhoto(KXPopupShare& album, Node& page, const Rect& area) {
  // The second bound keeps the photo's height within 3/8 of the area's. An area of 1080 by 1800
  // gives min(960, 900) = 900, so a photo of 900 by 675.
  const float width = std::min(area.Size().x - 120, area.Size().y * 0.5f);
  const Vec2 size(width, width * 3 / 4);
  // The 14 is the border that BuildFramedPhoto adds on each side, so the frame, not the photo,
  // touches the area's top. The returned height takes off the same 14.
  const Vec2 centre(0, area.max.y - size.y / 2 - 14);
  album.BigTexture = BuildFramedPhoto(page, centre, size);
  Node& photo = *album.BigTexture->GetNode().Parent();
  BuildShareClip(album, photo, size);

  const Vec2 corner(size.x / 2, centre.y - size.y / 2 + 20);
  album.voiceBtnObj =
      kit::RoundButton(page, kit::kCream, corner * Vec2(-1, 1), "icon_sound", ACTION(album, OnClickPlayVoice))
          .node;
  Node& share = kit::RoundButton(page, kit::kCream, corner, "icon_share", ACTION(album, OnClick_Share)).face;
  album.goldCoinObj = kit::Hidden(kit::Image(share, "icon_coin", {34, 34}, {44, 44})).GetNode();
  return centre.y - size.y / 2 - 14;
}

void BuildStoryText(KXPopupShare& album, Node& page, const Rect& box) {
  album.storyPlate = kit::Plate(page, box.Centre(), box.Size(), kit::kNight.WithAlpha(0.72f));
  album.untoldMark =
      kit::Image(*album.storyPlate, "icon_book", {}, {130, 130}, kWhite.WithAlpha(0.5f)).GetNode();
  const auto list = kit::ScrollList(page, box.Centre(), box.Size());
  list.view.padding = 16;
  album.storyScrollPanel = list.view;
  // The label starts without height and grows with its text; the pivot at the top keeps the first
  // line in place meanwhile.
  album.storyLb = kit::Text(list.content, {}, {box.Size().x - 56, 0}, kit::kBody.Sized(28).In(kWhite));
  album.storyLb->overflow = Overflow::ResizeHeight;
  album.storyLb->pivot = Pivot::Top;
}

void BuildChapterView(KXPopupShare& album, Node& parent) {
  const Rect area = AlbumArea();
  Panel& view = kit::Hidden(kit::Layer(parent, "BigPhoto", 4));
  album.bigPhotoPanel = view;
  BuildScenery(view);
  kit::TapArea(view, {}, Screen::Size(), ACTION(album, OnClick_BigPanel));

  Node& page = view.GetNode().AddChild("Page");
  const float top = BuildBigPhoto(album, page, area);
  album.controls = BuildStoryControls(page, {0, top - 48}, {0, top - 138}, ACTION(album, OnClickEnterStory));
  // The text box takes this as its upper edge, so the anchor and the top of the scroll view stay
  // equal.
  album.storyAnchorY = top - kControlsHeight - 16;
  BuildStoryText(album, page, {area.min + Vec2(30, 24), {area.max.x - 30, album.storyAnchorY}});

  Clip appear("photo_appear", kit::kMoveSeconds);
  view.GetNode().Add<Animator>().AddDefault(kit::PopIn(appear, page));
}

}  // namespace

void BuildAlbum(Node& root) {
  auto& album = root.Add<KXPopupShare>();
  root.Add<Panel>();
  kit::Blocker(root);
  Node& animated = root.AddChild(QFPopup::kAnimationChild);
  Node& scenery = BuildScenery(animated);
  Node& photos = BuildPhotoList(album, animated);
  BuildChapterView(album, animated);

  const Vec2 below(0, -120);
  Clip appear("popup_share_appear", kit::kMoveSeconds);
  album.loadAnim = kit::SlideIn(kit::FadeIn(appear, scenery), photos, below);
  Clip disappear(KXPopupShare::kDisappearState, kit::kMoveSeconds);
  // CloseCallback waits for the clip's end, so that the slide is seen through before it runs.
  kit::SlideOut(kit::FadeOut(disappear, scenery), photos, below)
      .Event(kit::kMoveSeconds, ACTION(album, CloseCallback));
  album.mainAnimator = animated.Add<Animator>().Add(disappear);
}

void BuildPhotoSlot(Node& root) {
  auto& slot = root.Add<KXPhotoSlotPref>();
  Node& face = kit::TapArea(root, {}, kPhotoSlot, ACTION(slot, OnClickSlot)).face;
  slot.photoPrefBg = kit::Card(face, {}, kPhotoSlot);
  slot.photoTexture = kit::Image(face, "", {0, 48}, kSlotPhoto);
  slot.subTextLb = kit::Text(face, {0, -83}, {264, 58}, kit::kSmall);
  slot.textLb = kit::Text(face, {0, -131}, {264, 32}, kit::kSmall.Sized(22).In(kit::kSoftInk));

  slot.photoBlock = face.AddChild("Veil", {0, 48});
  slot.photoBlock->Add<ColorBox>(kSlotPhoto, kit::kNight.WithAlpha(0.82f));
  kit::Image(*slot.photoBlock, "icon_lock", {}, {76, 76});
  // This text lies across the strip of the two captions, -62 to -138 against their -54 to -147, so
  // a slot can show either the captions or this, not both.
  slot.blockLb = kit::Text(face, {0, -100}, {256, 76}, kit::kSmall.In(kit::kSoftInk));

  slot.photoSticker = kit::Plate(face, {0, 150}, {96, 28}, kit::kSun.top.WithAlpha(0.9f), 8);
  slot.photoSticker->GetNode().rotation = -4;
  slot.coinAlarm = kit::Image(face, "icon_coin", {116, 132}, {56, 56});
}

}  // namespace palvoro
