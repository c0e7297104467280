/*
 * Builds the lobby's photo screen as two branches under one root: the signature, and the controls,
 * which fade apart from it. The controls hold the camera with its viewfinder, the posting view
 * with the finished print, the back button and a white flash. Handles to the parts that change are
 * stored in the lobby, together with the animator that holds the four clips, and the buttons call
 * the lobby's click handlers. The builders run before the clips are put together, because the
 * clips animate the nodes they create.
 */
#include "kit/kit.h"
#include "lobby/lobby/lobby.h"
#include "lobby/top_bar/bar_pieces.h"

namespace palvoro {
namespace {

constexpr float kPoseStep = 124;
constexpr float kFlashSeconds = 0.45f;
constexpr int kFlashLayer = 1;

// What stays in the picture: the game's name, and the player's.
void BuildSignature(QFLobby& lobby, Node& signature) {
  kit::Image(signature, "logo", {}, {420, 91});
  Node& tag = kit::Plate(signature, {12, -88}, {380, 56}, kit::kNight.WithAlpha(0.55f));
  lobby.profileLb = kit::Text(tag, {22, 0}, {300, 48}, kit::kBody.Sized(28).In(kWhite));
  // Without markup, a player's name that contains tag characters is drawn as typed and can't
  // restyle the label.
  lobby.profileLb->markup = false;
  lobby.profileTexture =
      kit::Image(kit::Plate(tag, {-178, 0}, {72, 72}, kWhite, 16), "icon_smile", {}, {60, 60});
  // The handle is to the whole branch, so switching it takes the logo, the name plate and the
  // portrait together.
  lobby.cameraLogo = signature;
}

void BuildViewfinder(Node& parent, const Rect& frame) {
  constexpr float kArm = 56, kStroke = 10;
  for (const Vec2 side : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
    Node& corner = parent.AddChild("Corner", frame.Centre() + side * frame.Size() / 2);
    // Moves each bar by (56 - 10) / 2 = 23 towards the inside of the frame. A bar then reaches
    // from 5 outside the corner to 51 inside it, and the two overlap in a full 10 by 10 square
    // with no notch.
    const Vec2 inwards = -side * (kArm - kStroke) / 2;
    corner.AddChild("Across", {inwards.x, 0}).Add<ColorBox>(Vec2(kArm, kStroke), kWhite);
    corner.AddChild("Upright", {0, inwards.y}).Add<ColorBox>(Vec2(kStroke, kArm), kWhite);
  }
}

// Gives its highlight.
Node& PoseButton(Node& row, float x, Action action, std::initializer_list<const char*> portraits) {
  const auto button = kit::TapArea(row, {x, 0}, {104, 104}, std::move(action));
  // The 108 circle lies under a 90 one, so it shows as a rim 9 wide.
  Node& highlight = kit::Image(button.face, "circle", {}, {108, 108}, kit::kSun.body);
  kit::Image(button.face, "circle", {}, {90, 90}, kit::kCard);
  const bool alone = portraits.size() == 1;
  // A single portrait sits in the middle, where negating the zero offset changes nothing. Of two,
  // the first goes to (-15, 9) and the second to (15, -9); a third would land on the first.
  for (Vec2 at = alone ? Vec2() : Vec2(-15, 9); const char* portrait : portraits) {
    kit::Image(button.face, portrait, at, alone ? Vec2(84, 84) : Vec2(54, 54));
    at = -at;
  }
  return highlight;
}

void BuildCamera(QFLobby& lobby, Node& camera) {
  // Three steps of 124 and 12 more make 384. The outer buttons end at 124 + 52 = 176 from the
  // middle, which leaves 16 at either end.
  Node& poses = kit::Plate(camera, {0, 128}, {3 * kPoseStep + 12, 120}, kit::kNight.WithAlpha(0.45f));
  lobby.devozBtnBg = PoseButton(poses, -kPoseStep, ACTION(lobby, OnClickCameraDevoz), {"Thumb_Stage_Devoz"});
  lobby.zuzuvuBtnBg = PoseButton(poses, 0, ACTION(lobby, OnClickCameraZuzuvu), {"Thumb_Stage_Zuzuvu"});
  lobby.bothBtnBg = PoseButton(poses, kPoseStep, ACTION(lobby, OnClickCameraToghter),
                               {"Thumb_Stage_Devoz", "Thumb_Stage_Zuzuvu"});

  kit::RoundButton(camera, kit::kGo, {}, "icon_camera", ACTION(lobby, OnClickPhotoShoot), {}, 128);
  const auto logo =
      kit::RoundButton(camera, kit::kCream, {150, 0}, "app_icon", ACTION(lobby, OnClickCameraLogo), {}, 84);
  // The cross is a child of this pale disc, so the one handle shows or hides both over the logo
  // button.
  lobby.cameraLogoBtnOff =
      kit::Image(logo.face, "circle", {0, 3}, {70, 70}, kit::kCard.WithAlpha(0.6f)).GetNode();
  kit::Image(*lobby.cameraLogoBtnOff, "glyph_close", {}, {44, 44}, kit::kCoral.lip);
}

// The picture as a print, over what can be done with it. Gives the print.
Node& BuildPosting(QFLobby& lobby, Node& posting) {
  constexpr float kButtonRoom = 150;
  const Rect area = kit::ContentArea();
  // Scales the screen's size by one factor, so the print keeps the screen's proportions. With a
  // content area 1210 high the picture is 1210 - 150 - 60 = 1000 high, whatever the screen's own
  // height.
  const Vec2 size = Screen::Size() * ((area.Size().y - kButtonRoom - 60) / Screen::Size().y);
  kit::Dim(posting);
  Node& print =
      kit::Plate(posting, area.Centre() + Vec2(0, kButtonRoom / 2 - 10), size + Vec2(32, 32), kWhite, 16);
  print.rotation = 2;
  lobby.screenShotTexture = kit::Image(print, "", {}, size);

  Node& row = posting.AddChild("Buttons", {0, area.min.y + kButtonRoom / 2});
  lobby.photoShootTable = row.Add<TableLayout>(0, Vec2(16, 0), Pivot::Centre);
  kit::PushButton(row, kit::kBlue, {}, {290, 104}, ACTION(lobby, OnClickPostingToSNS), "common_share",
                  "icon_share");
  kit::PushButton(row, kit::kGo, {}, {290, 104}, ACTION(lobby, OnClickSaveToLocal), "booth_save",
                  "icon_album");
  return print;
}

}  // namespace

void BuildPhotoBooth(QFLobby& lobby, Node& booth) {
  const Rect area = kit::ContentArea();
  // The shutter is 128 across, so 68 above the lower edge keeps it 4 inside the content area where
  // the ground lies low.
  const float shutterY = std::max(area.min.y + 68, SceneryGround() - 250);
  booth.Add<Panel>().renderQueue = QFLobby::kControlsQueue + 1;
  lobby.boothGate = booth.Add<InputGate>();
  lobby.photoShootUIObj = kit::Hidden(booth);
  BuildSignature(lobby, booth.AddChild("Signature", {0, std::min(area.max.y + 40, SceneryGround() + 760)}));

  Node& controls = booth.AddChild("Controls");
  lobby.cameraObj = controls.AddChild("Camera");
  BuildViewfinder(*lobby.cameraObj, {{area.min.x + 32, SceneryGround() - 36}, area.max - Vec2(32, 8)});
  Node& camera = lobby.cameraObj->AddChild("Buttons", {0, shutterY});
  BuildCamera(lobby, camera);
  lobby.postingBtnsObj = controls.AddChild("Posting");
  Node& print = BuildPosting(lobby, *lobby.postingBtnsObj);
  BuildBarButton(controls, 0, "glyph_back", ACTION(lobby, OnClickExitPhotoShotUIBtn));
  // Fills the screen and is added after the other controls; the appear clip sets its alpha to 0 so
  // that it doesn't hide them.
  Node& flash = controls.AddChild("Flash").Add<ColorBox>(Screen::Size(), kWhite);

  Clip appear("lobby_photoshoot_appear", 2 * kit::kMoveSeconds), idle("lobby_photoshoot_appear_idle", 0),
      disappear("lobby_photoshoot_disappear", kit::kMoveSeconds),
      shot("lobby_photoshoot_flash", kFlashSeconds);
  // The lobby's own buttons leave first.
  kit::FadeIn(appear, controls, kit::kMoveSeconds).Alpha(flash, {{0, 0}}).Then(idle.name);
  kit::SlideIn(appear, camera, {0, -80}, kit::kMoveSeconds);
  idle.Alpha(controls, {{0, 1}});
  // The booth is switched off at the end of the fade, not at its start, or the fade would never be
  // seen. This takes the signature along, which the fade itself leaves alone.
  kit::FadeOut(disappear, controls).Event(disappear.length, ACTION(booth, SetActive, false));
  // The print shrinks from 1.4 to its own size while the white clears.
  shot.Alpha(flash, {{0, 1}, {kFlashSeconds, 0, Ease::OutQuad}})
      .Scale(print, {{0, 1.4f}, {kFlashSeconds, 1, Ease::OutBack}});
  // The shot has a layer of its own, so it can play while the first layer stays in idle.
  lobby.photoUIAnimator =
      controls.Add<Animator>().Add(appear).Add(idle).Add(disappear).Add(shot, kFlashLayer);
}

}  // namespace palvoro
