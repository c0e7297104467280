/*
 * Builds the lobby's nodes and ties them to QFLobby, whose fields the builders fill with handles
 * and whose methods the buttons call. A Plan first turns the screen's size into scales and row
 * heights, and BuildLobby places the figures and eight groups of controls by it. Some builders
 * also collect the buttons that the tips point at, so BuildTips has to follow them. BuildClips
 * comes last, because it needs all the groups, the figures and the tips to make the four clips by
 * which the lobby and its booth come and go.
 */
#include "core/effects/animation_event.h"
#include "engine/runtime.h"
#include "engine/ui/layout.h"
#include "kit/kit.h"
#include "lobby/lobby/lobby.h"
#include "lobby/tips/tooltip_maker.h"
#include "lobby/top_bar/bar_pieces.h"
#include "lobby/tutorial/content_lock.h"
#include "lobby/tutorial/tuto_btn_pos.h"

namespace palvoro {
namespace {

constexpr float kWidth = 720;
constexpr float kColumnX = 270;
constexpr float kColumnStep = 136;
// Wider than the buttons, for the longer names, and still clear of the screen's sides.
constexpr float kColumnCaptionWidth = 140;
constexpr Vec2 kModeButtonSize{292, 112};
constexpr float kTravellerX = -40;
constexpr float kTravellerHeight = 400;
constexpr float kPetX = 152;
constexpr float kCoupleX = 92;
constexpr float kRoomForLogo = 0.3f;  // with less, the traveller's speech bubble needs its place
constexpr int kQuestsPlace = 2;       // in the top bar

// The heights of the lobby's rows on this screen. It is laid out 720 wide and then scaled to the screen.
struct Plan {
  Plan() {
    // A width of 540 gives 0.75. Wider screens than 720 stay at 1, so the lobby is not enlarged.
    scale = std::min(1.0f, Screen::Size().x / kWidth);
    // Divided by the scale because the page multiplies by it again; all heights below are in the
    // page's own units.
    const float top = kit::ContentArea().max.y / scale, bottom = kit::ContentArea().min.y / scale;
    ground = SceneryGround() / scale;
    // From 0 on the lowest screen to 1 where there is room for everything at its full size.
    const float room = std::clamp((top - ground - 460) / 320, 0.0f, 1.0f);
    // What is left above the 780 (460 + 320) at which room reaches 1. A height of 620 from ground
    // to top gives room 0.5 and spare 0, so the figures' scale is 0.86. A height of 880 gives room
    // 1 and spare 100, and the logo sits 84 + 30 = 114 below the top.
    const float spare = std::max(0.0f, top - ground - 780);
    logoScale = Lerp(0.62f, 1, room);
    figureScale = Lerp(0.72f, 1, room);
    logo = top - Lerp(30, 84, room) - spare * 0.3f;
    // The limit is reached at 556 from ground to top, since 0.3 * 320 = 96 above 460.
    hasLogo = room >= kRoomForLogo;
    // Without a logo the progress row moves up into its place.
    progress = hasLogo ? logo - Lerp(78, 112, room) : top - 16;
    // Never more than 500 above the ground, so that on a tall screen the columns stay beside the
    // figures. At a height of 500 there is no logo, and they start at 500 - 16 - 116 = 368 above
    // it.
    columns = std::min(progress - (hasLogo ? Lerp(70, 130, room) : 116), ground + 500);
    // From 100 below the ground, where 280 or less lies under it, to 130 where there is 380 or
    // more; 330 gives 115.
    play = ground - Lerp(100, 130, std::clamp((ground - bottom - 280) / 100, 0.0f, 1.0f));
    modes = play - 124;
  }

  bool hasLogo;
  float scale, logoScale, figureScale;
  float logo, progress, columns, ground, play, modes;
};

void BuildProgress(QFLobby& lobby, Node& row) {
  const kit::Tag stars = kit::Counter(row, {-134, 0}, 150, "item_star");
  lobby.starLb = stars.label;

  lobby.bpTable = row.AddChild("Brilliance", {96, 0});
  kit::Plate(*lobby.bpTable, {}, {236, 56}, kit::kNight.WithAlpha(0.55f));
  const kit::BarParts bar =
      kit::Bar(*lobby.bpTable, {18, 0}, {176, 32}, kit::kGo, kit::kNight.WithAlpha(0.5f));
  lobby.bpBar = bar.bar;
  lobby.tbpLable = bar.label;
  auto& medal = kit::Image(*lobby.bpTable, "round_blue", {-106, -2}, {70, 70});
  lobby.bpLvLable = kit::Text(medal, {0, 3}, {54, 44}, kit::kBody.On(kit::kBlue));
}

// `tutorial` names the guided step that points at the button.
kit::ButtonParts SideButton(Node& column, int row, const std::string& icon, Action action,
                            const std::string& captionId, const std::string& tutorial = {}) {
  // Rows run down from the column's own origin: 0, -136 and -272.
  const auto button =
      kit::RoundButton(column, kit::kCream, {0, -row * kColumnStep}, icon, std::move(action), captionId);
  button.label->size.x = kColumnCaptionWidth;
  // A button without a guided step, such as the shop's, gets no marker.
  if (!tutorial.empty()) button.node.Add<QFTutoBtnPos>(tutorial);
  return button;
}

// Starts hidden, so that no dot shows before the lobby has looked at its alarms.
Node& Alarm(const kit::ButtonParts& button) { return kit::Hidden(kit::AlertDot(button.face, {34, 34})); }

void BuildColumns(QFLobby& lobby, Node& left, Node& right, TipTargets& targets) {
  const auto outfits =
      SideButton(left, 0, "icon_shirt", ACTION(lobby, OnClickGallery), "common_outfits", "skin_lobby");
  const auto camera = SideButton(left, 1, "icon_camera", ACTION(lobby, OnClickPhotoShotUIBtn), "lobby_camera",
                                 "camera_lobby");
  const auto album =
      SideButton(left, 2, "icon_album", ACTION(lobby, OnClickShare), "common_album", "photostory_lobby");
  const auto ranking =
      SideButton(right, 0, "icon_crown", ACTION(lobby, OnClickRanking), "common_ranking", "ranking_lobby");
  const auto themes =
      SideButton(right, 1, "icon_palette", ACTION(lobby, OnClickTheme), "common_themes", "theme_lobby");
  SideButton(right, 2, "icon_shop", ACTION(lobby, OnClickShop), "common_shop");

  lobby.skinAlarm = Alarm(outfits);
  lobby.shareAlarm = Alarm(album);
  lobby.themeAlarm = Alarm(themes);
  lobby.rankButton = ranking.collider;
  // These go to BuildTips, which is why the columns are built before the tips.
  targets.outfits = outfits.node;
  targets.camera = camera.node;
  targets.album = album.node;
  targets.ranking = ranking.node;
  targets.themes = themes.node;
}

// A button with room for a picture at the left, and for three marks under its name.
kit::ButtonParts ModeButton(Node& row, const kit::Tone& tone, Action action, const std::string& captionId) {
  const auto button = kit::PushButton(row, tone, {}, kModeButtonSize, std::move(action), captionId);
  button.label->GetNode().position = {42, 25};
  button.label->size = {176, 46};
  kit::SetLettering(*button.label, kit::kHeading.Sized(32).On(tone));
  return button;
}

// The three marks stand at x 4, 42 and 80, under the name, which is at y 25.
Vec2 MarkPlace(size_t index) { return {4 + 38 * index, -15}; }

Node& BuildDailyButton(QFLobby& lobby, Node& row) {
  const auto button = ModeButton(row, kit::kBlue, ACTION(lobby, OnClickDailyPuzzle), "lobby_daily");
  // The marker comes first, because the lock may start the tutorial that asks for it.
  button.node.Add<QFTutoBtnPos>("training_lobby");
  button.node.Add<QFContentLock>("daily_btn");

  auto& leaf = kit::Plate(button.face, {-92, 8}, {72, 74}, kWhite, 16);
  lobby.monthLb = kit::Text(kit::Plate(leaf, {0, 23}, {72, 28}, kit::kCoral.body, 8), {}, {68, 32},
                            kit::kHeading.Sized(22).In(kWhite));
  lobby.dayLb = kit::FreeText(leaf, {0, -14}, kit::kHeading);
  // Both marks of a difficulty share one place, for either result. The index therefore goes up
  // only with the second image; raising it at the first would set the pair apart.
  for (size_t i = 0; auto& [clear, fail] : lobby.dailyMarks) {
    fail = kit::Image(button.face, "circle", MarkPlace(i), {22, 22}, kit::kBlue.lip).GetNode();
    clear = kit::Image(button.face, "star_on", MarkPlace(i++), {34, 34}).GetNode();
  }
  return button.node;
}

void BuildStoryButton(QFLobby& lobby, Node& row) {
  const auto button = ModeButton(row, kit::kCoral, ACTION(lobby, OnClickStory), "lobby_story");
  kit::Image(button.face, "icon_book", {-92, 22}, {62, 62});
  lobby.storyBtnLb = kit::Text(button.face, {-92, -17}, {84, 36}, kit::kSmall.On(kit::kCoral));
  // The dark circle stays as the empty place. Only the bright one over it is kept by the lobby,
  // and at 24 against 22 it covers the dark one while shown.
  for (size_t i = 0; auto& mark : lobby.storyRemainCountObj) {
    kit::Image(button.face, "circle", MarkPlace(i), {22, 22}, kit::kCoral.lip);
    mark = kit::Image(button.face, "circle", MarkPlace(i++), {24, 24}, kit::kSun.top).GetNode();
  }
}

void BuildFigures(QFLobby& lobby, Node& stage) {
  const auto shadow = [](Node& parent, Vec2 size) -> Node& {
    return kit::Image(parent, "shadow", {}, size, kit::kNight.WithAlpha(0.3f));
  };
  // The two travellers have separate anchors in the same place, both hidden at first. The shadow
  // is the anchor's child, so it comes and goes with it.
  for (Handle<Node>* anchor : {&lobby.SpineParent, &lobby.SpineParentZuzuvu}) {
    *anchor = kit::Hidden(stage.AddChild("Traveller", {kTravellerX, 0}));
    shadow(**anchor, {200, 50});
  }
  // Its middle is at -40 - 16 = -56, which puts the two at -148 and 36 among the figures.
  Node& couple = kit::Hidden(stage.AddChild("Couple", {kTravellerX - 16, 0}));
  for (float x : {-kCoupleX, kCoupleX}) shadow(couple, {200, 50}).position.x = x;
  lobby.charSpineForPhotoObj = couple;
  lobby.charSpinePos2_Devoz = couple.AddChild("Devoz", {-kCoupleX, 0});
  // Takes back the offset that posing adds to her figure: the anchor is at 92 + 178 = 270, and the
  // figure at -178 from it comes to 92, over her shadow. Change the offset in one place only, the
  // constant, and both follow.
  lobby.charSpinePos2_Zuzuvu = couple.AddChild("Zuzuvu", Vec2(kCoupleX, 0) - QFLobby::kPartnerOffset);
  lobby.SpinePetParent = stage.AddChild("Pet", {kPetX, -16});
  lobby.petShadowObj = shadow(*lobby.SpinePetParent, {150, 38});
}

// Where the pet would sit: an invitation to get one or, over its head, the bones that it may be given.
void BuildPetCorner(QFLobby& lobby, Node& corner, float figureScale) {
  const auto empty = kit::TapArea(corner, {0, 44}, {110, 110}, ACTION(lobby, OnClickPetBox));
  kit::Image(empty.face, "circle", {}, {104, 104}, kWhite.WithAlpha(0.55f));
  kit::Image(empty.face, "icon_paw", {}, {62, 62});
  kit::Image(kit::Image(empty.face, "round_go", {38, -36}, {44, 44}), "glyph_plus", {0, 2}, {22, 22});
  lobby.petIconBox = empty.node;

  // The height over the pet follows the figures' scale but the gap of 56 does not: 226 at full
  // size, 178.4 at 0.72.
  const auto gift =
      kit::TapArea(corner, {0, 170 * figureScale + 56}, {132, 76}, ACTION(lobby, OnClickBoneReward));
  lobby.giftBoxToolTip = gift.node;
  kit::Bubble(gift.face, {}, {136, 76}, 0);
  Node& bone = kit::Image(gift.face, "item_bone", {-30, 3}, {48, 48});
  lobby.hadGiftLb = kit::FreeText(gift.face, {26, 3}, kit::kHeading.Sized(28));
  lobby.giftBoxAnimation = gift.node.Add<Animator>();
  // The bool HasBones moves it between the two clips. The bone swings for 0.55 seconds and is then
  // still until the 1.6 are over, so it wags now and then and not all the time.
  lobby.giftBoxAnimation->Add(Clip("rest", 0))
      .Add(Clip("wag", 1.6f)
               .Rotation(bone, {{0, 0}, {0.1f, 16}, {0.25f, -16}, {0.4f, 12}, {0.55f, 0}})
               .Looping())
      .OnBool("", "HasBones", true, "wag")
      .OnBool("wag", "HasBones", false, "rest");

  // A child of the gift's node, so hiding the gift hides the clock with it.
  lobby.clockIcon = kit::Plate(gift.node, {0, 60}, {150, 36}, kit::kNight.WithAlpha(0.65f), 16).GetNode();
  lobby.clockLb = kit::FreeText(*lobby.clockIcon, {}, kit::kSmall.Sized(22).In(kWhite));
}

// A group of controls, and the way by which it comes and goes.
struct Group {
  Node& node;
  Vec2 away;
};

// Makes one pair of clips for the lobby itself and one for the booth. Groups come in one after
// another but go out together, so the clips that bring them in are longer. With eight groups the
// last starts at 0.21 seconds, and the length allows 0.24 on top of one move.
void BuildClips(QFLobby& lobby, const std::vector<Group>& groups, Node& figures, LobbyTooltipMaker& tips) {
  constexpr float kStagger = 0.03f;
  const float length = kit::kMoveSeconds + kStagger * groups.size();
  Clip appear(QFLobby::kAppearState, length), disappear(QFLobby::kDisappearState, kit::kMoveSeconds);
  Clip boothOpens(QFLobby::kBoothOpensState, kit::kMoveSeconds),
      boothCloses(QFLobby::kBoothClosesState, length);
  for (float start = 0; const auto& [node, away] : groups) {
    for (Clip* clip : {&appear, &boothCloses}) kit::SlideIn(*clip, node, away, start);
    for (Clip* clip : {&disappear, &boothOpens}) kit::SlideOut(*clip, node, away);
    start += kStagger;
    // The booth hides these groups when they have slid out, and shows them again when it is left.
    lobby.uselessUIsForPhoto.push_back(node);
  }
  // Only the lobby's own clips move the figures. The booth's leave them standing, since they are
  // what is photographed.
  kit::PopIn(appear, figures);
  kit::PopOut(disappear, figures);
  // This event runs whatever callback the lobby has set: OnLeft, OnSteppedAside or
  // OnControlsHidden. Without it the clip would end and nothing would follow.
  for (Clip* clip : {&disappear, &boothOpens}) clip->Event(clip->length, "OnCallback");
  // At the start of each clip, so that the tips know of the booth from the moment it begins to
  // open or close.
  boothOpens.Event(0, ACTION(tips, SetIsCamera, true));
  boothCloses.Event(0, ACTION(tips, SetIsCamera, false));
  lobby.mainAnimator->Add(appear).Add(disappear).Add(boothOpens).Add(boothCloses);
}

}  // namespace

void BuildLobby(Node& root) {
  const Plan plan;
  // Added before anything is built, since the builders store their handles in it.
  auto& lobby = root.Add<QFLobby>();
  root.Add<Panel>();
  Node& page = root.AddChild("Page");
  page.SetScale(plan.scale);
  lobby.mainAnimator = page.Add<Animator>();
  lobby.animationEvent = page.Add<QFAnimationEvent>();
  // On the page, and so apart from the booth, which is the page's sibling under the root and has a
  // gate of its own.
  lobby.buttonGate = page.Add<InputGate>();

  Node& figures = page.AddChild("Figures", {0, plan.ground});
  figures.SetScale(plan.figureScale);
  BuildFigures(lobby, figures);

  auto& controls = kit::Layer(page, "Controls");
  controls.renderQueue = QFLobby::kControlsQueue;
  const auto group = [&](const char* name, Vec2 at) -> Node& {
    return controls.GetNode().AddChild(name, at);
  };

  Node& logo = group("Logo", {0, plan.logo});
  // Where there is no room the group stays empty, but it still takes its turn in the clips.
  if (plan.hasLogo) kit::Bob(kit::Image(logo, "logo", {}, Vec2(600, 130) * plan.logoScale), {0, 6}, 1.6f);

  Node& progress = group("Progress", {0, plan.progress});
  BuildProgress(lobby, progress);

  Node& left = group("Left", {-kColumnX, plan.columns});
  Node& right = group("Right", {kColumnX, plan.columns});
  TipTargets targets;
  BuildColumns(lobby, left, right, targets);

  // Lies outside the scaled figures, so the pet's x is scaled by hand to keep the corner over the
  // pet: 152 becomes about 131 at 0.86.
  Node& pet = group("PetCorner", {kPetX * plan.figureScale, plan.ground});
  BuildPetCorner(lobby, pet, plan.figureScale);

  Node& play = group("Play", {0, plan.play});
  const auto level = kit::PushButton(play, kit::kGo, {}, {430, 128}, ACTION(lobby, OnClickLevel));
  kit::Pulse(*level.label, 1.05f, 0.8f);
  lobby.levelLb = level.label;
  lobby.connectButton = kit::RoundButton(play, kit::kCream, {-kColumnX + 14, -12}, "icon_friends",
                                         ACTION(lobby, OnClickFBConnect), {}, 76)
                            .node;

  Node& modes = group("Modes", {0, plan.modes});
  // Two cells of 312 take 624 of the page's 720. The daily button is added first and the story
  // button second.
  modes.Add<GridLayout>(kModeButtonSize + Vec2(20, 0), 0, Pivot::Centre);
  targets.daily = BuildDailyButton(lobby, modes);
  BuildStoryButton(lobby, modes);

  // Drawn at the screen's own scale, in line with the top bar.
  Node& advice = group("Tips", {});
  // Cancels the page's scale: 0.75 times 1 / 0.75 is 1.
  advice.SetScale(1 / plan.scale);
  targets.quests = BarPlace(advice, kQuestsPlace);
  // The top of the traveller in the page's units. It is multiplied by the page's scale when passed
  // on, because the tips are laid out in the screen's. With figures at 0.72 and the page at 0.75,
  // x goes from -40 to -28.8 and then to -21.6.
  const Vec2 head = Vec2(0, plan.ground) + Vec2(kTravellerX, kTravellerHeight) * plan.figureScale;
  auto& tips = BuildTips(advice, head * plan.scale, targets);

  BuildPhotoBooth(lobby, root.AddChild("PhotoBooth"));
  // The order is that in which the groups come in, and each offset is the side they come from and
  // go to. The tips have none, so they keep their place.
  BuildClips(lobby,
             {{logo, {0, 80}},
              {progress, {0, 60}},
              {left, {-120, 0}},
              {right, {120, 0}},
              {pet, {0, -20}},
              {play, {0, -80}},
              {modes, {0, -80}},
              {advice, {}}},
             figures, tips);
}

}  // namespace palvoro
