/*
 * Puts together the node trees of the stage map, its group slots, its stage buttons, the key to
 * the signs and the single-group screen. A builder adds the controlling component to the root,
 * hangs the visible parts below it and stores handles to those that change later. Pictures and
 * texts that depend on a group or stage stay empty here, and the component's Init fills them in.
 * Slots and buttons have templates of their own because they are loaded in numbers, once per group
 * or stage.
 */
#include "core/effects/anim_states.h"
#include "core/effects/animation_event.h"
#include "core/popup/popup_default.h"
#include "engine/runtime.h"
#include "kit/kit.h"
#include "lobby/stage_map/stage_list.h"
#include "lobby/stage_map/stage_numb.h"
#include "lobby/stage_map/stage_numb_slot_pref.h"
#include "lobby/theme/change_obj_color.h"

namespace palvoro {
namespace {

using Role = KXChangeObjColor::E_ColorState;

constexpr float kDesignWidth = 720;
constexpr Vec2 kHeaderSize{680, 128};
constexpr Vec2 kStageSize{314, 108};
// A plate with a gap of 10 across and 12 down, which makes 324 by 120. An opened slot replaces the
// height with one worked out from its tray.
constexpr Vec2 kStageCell = kStageSize + Vec2(10, 12);

// Calms the scenery behind a list.
Node& Veil(Node& parent) {
  Node& veil = parent.AddChild("Veil");
  veil.Add<ColorBox>(Screen::Size() + Vec2(2, 2), kit::kNight.WithAlpha(0.35f));
  return veil;
}

// Fills the screen below its title, and shrinks with a narrow screen.
kit::ListParts ScreenList(Node& parent) {
  Rect area = kit::ContentArea();
  // The title strip goes before the centre and size are read, so both describe what is left.
  area.max.y -= kit::kScreenTitleHeight;
  const float scale = std::min(1.0f, area.Size().x / kDesignWidth);
  // Dividing by the scale lays the list out larger, and the scale then shrinks it back to the
  // area. A width of 540 gives 0.75: the list is laid out 720 wide, as its rows expect, and
  // appears 540 wide. From 720 upwards the scale stays 1.
  const auto list = kit::ScrollList(parent, area.Centre(), area.Size() / scale);
  list.node.SetScale(scale);
  list.view.padding = 8;
  return list;
}

// Returns the disc, not the glyph, so that switching off the result hides both.
Node& Chevron(Node& parent, const std::string& glyph) {
  auto& disc = kit::Image(parent, "circle", {}, {52, 52}, kit::kWell);
  kit::Image(disc, glyph, {}, {28, 28}, kit::kInk);
  return disc;
}

// A rounded plate on a darker lip.
std::pair<Sprite&, Sprite&> LippedPlate(Node& parent, Color body, Color lip) {
  // The body is 6 shorter than the lip and sits 3 higher, so their top edges meet and 6 units of
  // lip show below. The body hangs from the lip, which makes the second of the pair the one to
  // switch or move for both.
  auto& under = kit::Plate(parent, {}, kStageSize, lip, 16);
  return {kit::Plate(under, {0, 3}, kStageSize - Vec2(0, 6), body, 16), under};
}

}  // namespace

void BuildStageMap(Node& root) {
  auto& map = root.Add<QFStageList>();
  root.Add<Panel>();
  map.mainAnimator = root.Add<Animator>();
  map.animEvent = root.Add<QFAnimationEvent>();
  map.buttonGate = root.Add<InputGate>();
  Node& veil = Veil(root);

  // The first place is the top bar's own back button.
  Node& top = root.AddChild("Top");
  BuildBarButton(top, 1, "icon_settings", ACTION(map, OnClickOption));
  BuildBarButton(top, 2, "icon_luggage", ACTION(map, OnClickPassport));
  BuildBarButton(top, 3, "glyph_question", ACTION(map, OnClickStageTuto));
  map.gold = BuildGoldButton(top, ACTION(map, OnClickGold));
  kit::ScreenTitle(top, "map_title");

  const auto list = ScreenList(root);
  map.scrollView = list.view;
  map.table = list.content.Add<TableLayout>(1, Vec2(0, 6), Pivot::Top);
  map.uICenterOnChild = list.content.Add<CenterOnChild>();
  // A drag leaves the list where it stops, rather than pulling the nearest row to the centre.
  map.uICenterOnChild->snapsAfterDrag = false;

  Clip appear(AnimState(E_Anim::stagelist_appear), kit::kMoveSeconds);
  Clip disappear(QFStageList::kDisappearState, kit::kMoveSeconds);
  // The veil and the top bar only fade, while the list slides.
  for (Node* part : {&veil, &top}) {
    kit::FadeIn(appear, *part);
    kit::FadeOut(disappear, *part);
  }
  // The event sits at the clip's full length, so it fires when the slide has ended. The closing
  // clip does the same; an event placed earlier would cut the motion short for whatever waits on
  // it.
  kit::SlideIn(appear, list.node, {0, -90}).Event(appear.length, "OnCallback");
  kit::SlideOut(disappear, list.node, {0, -90}).Event(disappear.length, "OnCallback");
  map.mainAnimator->Add(appear).Add(Clip(QFStageList::kIdleState, 0)).Add(disappear);
}

void BuildGroupSlot(Node& root) {
  auto& slot = root.Add<QFStageSlotPref>();
  // Has no height until SlotOpen gives it one. The pivot at the bottom lets the tray be placed by
  // its foot and grow up to the header's centre, where the header hides its upper edge.
  slot.backGroundBg = kit::Plate(root, {}, {kHeaderSize.x - 12, 0}, kit::kWell);
  slot.backGroundBg->pivot = Pivot::Bottom;
  slot.table = root.AddChild("Stages").Add<GridLayout>(kStageCell, 2, Pivot::Top);

  Node& header = kit::TapArea(root, {}, kHeaderSize, ACTION(slot, OnClick_Slot)).face;
  kit::Card(header, {}, kHeaderSize);
  Node& row = header.AddChild("Row", {0, 8});
  slot.flagSprite = kit::Image(row, "", {-268, 0}, {84, 84});
  slot.nameLabel = kit::Text(row, {-210, 17}, {260, 48}, kit::kHeading.Sized(34).Left());
  slot.stageLb = kit::FreeText(row, {-210, -21}, kit::kSmall.In(kit::kSoftInk).Left());
  slot.badgeSprite = kit::Image(row, "", {88, 0}, {84, 84});
  slot.badgeSprite->GetNode().rotation = 10;

  slot.starPointObj = row.AddChild("Stars", {192, 0});
  kit::Image(*slot.starPointObj, "star_on", {0, 18}, {42, 42});
  slot.starPointLb = kit::FreeText(*slot.starPointObj, {0, -20}, kit::kHeading.Sized(26));

  // Both arrows share one spot, and ShowOpen switches just the upper one. The parent goes off as a
  // whole for a locked group.
  slot.btnSprite = row.AddChild("Arrow", {286, 0});
  Chevron(*slot.btnSprite, "glyph_down");
  slot.openSprite = Chevron(*slot.btnSprite, "glyph_up");

  // A locked group is greyed by a half-transparent plate with signs of its own: closed, a lock
  // stands in the arrow's place; open, the arrow takes that place and the lock moves 64 to the
  // left.
  slot.blockObjSet = kit::Plate(row, {}, kHeaderSize - Vec2(16, 28), kit::kCard.WithAlpha(0.5f)).GetNode();
  slot.blockObjCloseSprite = kit::Image(*slot.blockObjSet, "icon_lock", {286, 0}, {52, 52}).GetNode();
  slot.blockObjOpenSprite = slot.blockObjSet->AddChild("OpenLock", {286, 0});
  Chevron(*slot.blockObjOpenSprite, "glyph_up");
  kit::Image(*slot.blockObjOpenSprite, "icon_lock", {-64, 0}, {52, 52});
}

void BuildStageButton(Node& root) {
  // Shared by the number's disc, the lock's disc and the selection ring, which have to stay
  // concentric.
  constexpr Vec2 kDisc{-112, 3};
  constexpr float kTextLeft = -68;
  auto& stage = root.Add<QFStageNumbSlotPref>();
  auto& colors = root.Add<KXChangeObjColor>();
  const auto area = kit::TapArea(root, {}, kStageSize, ACTION(stage, OnClickBtn));
  Node& face = area.face;
  stage.button = area.button;

  const auto [plate, lip] = LippedPlate(face, kWhite, kWhite);
  // White is just a start: the theme's colours replace it and keep its full alpha.
  colors.UpdateWidget(Role::Popup, plate);
  colors.UpdateWidget(Role::Bg, lip);

  // Keeps the lip's node, from which the body and the lock hang, so one switch covers the whole
  // locked look. It lies over the themed plate, which stays active underneath.
  stage.lockBgObj = LippedPlate(face, kit::kGrey.body, kit::kGrey.lip).second.GetNode();
  stage.lockBgSprite = kit::Image(*stage.lockBgObj, "circle", kDisc, {70, 70}, kWhite.WithAlpha(0.4f));
  kit::Image(*stage.lockBgSprite, "icon_lock", {}, {42, 42});

  // The yellow plate is 322 by 116 and the white one on it 310 by 104, which leaves a rim of 6 all
  // round. The ring's disc is 78 wide under a number disc of 70, for a rim of 4.
  stage.selectObj = kit::Plate(face, {}, kStageSize + Vec2(8, 8), kit::kSun.body, 16).GetNode();
  kit::Plate(*stage.selectObj, {}, kStageSize - Vec2(4, 4), kWhite, 16);
  kit::Image(*stage.selectObj, "circle", kDisc, {78, 78}, kit::kSun.body);

  // The button works on the number's disc, not on the plate, and Init sets its state colours to
  // suit. The number hangs from this disc, so it disappears with it on a locked stage.
  stage.button->target = stage.bgImg = kit::Image(face, "circle", kDisc, {70, 70});
  stage.nameLabel = kit::Text(*stage.bgImg, {}, {66, 48}, kit::kHeading.Sized(30));
  stage.stageNameLb = kit::Text(face, {kTextLeft, 21}, {216, 58}, kit::kHeading.Sized(24).In(kWhite).Left());

  stage.starForAlpha = face.AddChild("Stars", {kTextLeft + 14, -26});
  for (int i = 0; auto& star : stage.starIcons) {
    // The dark socket stays visible as the place of a star not yet won; starIcons holds just the
    // bright star inside it. The sockets stand at 0, 30 and 60.
    auto& socket =
        kit::Image(*stage.starForAlpha, "fx_star", {30 * i++, 0}, {28, 28}, kit::kNight.WithAlpha(0.22f));
    star = kit::Image(socket, "star_on", {}, {32, 32}).GetNode();
  }

  Node& signs = face.AddChild("Signs", {132, -25});
  signs.Add<GridLayout>(Vec2(37, 0), 0, Pivot::Right);
  // Filled in the order of kStageSigns, since InitIcons reads both arrays with the same index.
  for (size_t i = 0; i < kStageSigns.size(); ++i) {
    stage.signs[i] = kit::Image(signs, "circle", {}, {36, 36}).GetNode();
    kit::Image(*stage.signs[i], kStageSigns[i].picture, {}, {27, 27});
  }
  stage.clearIcon = kit::Image(signs, "glyph_play", {}, {22, 22}, kit::kSun.top).GetNode();

  // Hangs from the selection, so the traveller shows on the selected stage alone and needs no
  // switch of its own.
  stage.charSprite = kit::Image(*stage.selectObj, "", kDisc + Vec2(-30, 40), {50, 50});
  stage.charSprite->depth = 1;
  kit::Bob(*stage.charSprite, {0, 5}, 0.6f);
}

void BuildStageMapKey(Node& root) {
  constexpr float kRowHeight = 76;
  auto& popup = root.Add<QFPopupDefault>();
  const kit::PopupCard card(popup, {590, 720});
  card.Title("map_key_title");
  // Rows follow kStageSigns, so a new sign gets its row here by itself. The card's height is
  // fixed, though: six signs put the last row 380 below the first, and more would run towards the
  // button.
  for (float y = card.Top() - 120; const StageSign& sign : kStageSigns) {
    auto& row = kit::Plate(card, {0, y}, {520, kRowHeight - 8}, kit::kWell, 16);
    kit::Image(row, sign.picture, {-216, 0}, {48, 48});
    kit::Text(row, {-176, 0}, {420, 62}, kit::kBody.Sized(28).Left(), sign.captionId);
    y -= kRowHeight;
  }
  card.Button(kit::kGo, {0, card.Bottom() + 100}, ACTION(popup, OnClickButton_Close, true), "caption209");
}

void BuildGroupScreen(Node& root) {
  auto& screen = root.Add<QFStageNumb>();
  screen.mainPanel = root.Add<Panel>();
  Veil(root);

  const auto list = ScreenList(root);
  screen.scrollView = list.view;
  screen.table = list.content.Add<GridLayout>(kStageCell, 2, Pivot::Top);

  // The top bar has a panel apart from the root's and the list's, because Init gives the three
  // different places in the render queue.
  Node& top = *(screen.topPanel = kit::Layer(root, "Top"));
  BuildBarButton(top, 1, "icon_settings", ACTION(screen, OnClickOption));
  screen.gold = BuildGoldButton(top, ACTION(screen, OnClickGold));
  screen.groupNameLb = kit::ScreenTitle(top, "");
}

}  // namespace palvoro
