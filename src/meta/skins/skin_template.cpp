/*
 * Lays out the skin screen's side card and purchase button, and the popup that explains the
 * mission bonuses. BuildSkinScreen adds KXSkin and hangs the card and button on the node that
 * BuildSkinBrowser returns. The part builders store in the screen's handles whatever KXSkin
 * changes later. Texts and pictures left empty here, and the choice between overlapping parts, are
 * settled when KXSkin previews a skin.
 */
#include "core/popup/popup_default.h"
#include "kit/kit.h"
#include "meta/skins/skin.h"

namespace palvoro {
namespace {

// In the order time, miss, try. BuildBonusPart picks from it by index, and the lines of
// BuildMissionBonusPopup must keep the same order.
constexpr const char* kMissionIcons[] = {"icon_stopwatch", "icon_heart", "icon_target"};

// A single throb, for the screen to play now and then.
Tween& Throb(Node& node) {
  return node.Add<TweenScale>(Vec2(0.82f, 0.82f), Vec2(1, 1), 0.45f).With(Ease::OutBack);
}

void BuildHelpButton(KXSkin& screen, Node& parent, Vec2 at, Action action) {
  // The throb goes into btnScaler, so that the screen can replay it.
  screen.btnScaler.push_back(
      Throb(kit::RoundButton(parent, kit::kBlue, at, "glyph_question", std::move(action), {}, 52).node));
}

void BuildSkillPart(KXSkin& screen, Node& card) {
  Node& well = kit::Plate(card, {0, 41}, {356, 120}, kit::kWell, 16);
  // The text takes all the width that the icon and the help button leave, for the longer languages.
  constexpr float kTextLeft = -114, kTextRight = 170, kTitleRight = 118;
  screen.skillIcon = kit::Image(well, "", {-146, 0}, {56, 56});
  // Ends at 118 rather than 170, leaving room for the help button centred at 150 on nearly the
  // same height.
  screen.firstTitleLb = kit::Text(well, {kTextLeft, 36}, {kTitleRight - kTextLeft, 34},
                                  kit::kSmall.Sized(22).In(kit::kSoftInk).Left());
  screen.firstDescLb =
      kit::Text(well, {kTextLeft, 0}, {kTextRight - kTextLeft, 38}, kit::kHeading.Sized(28).Left());
  screen.firstDesc2Lb =
      kit::Text(well, {kTextLeft, -35}, {kTextRight - kTextLeft, 34}, kit::kSmall.Sized(22).Left());
  BuildHelpButton(screen, well, {150, 38}, ACTION(screen, OnClick_SkinTuto));
}

void BuildBonusPart(KXSkin& screen, Node& card) {
  Node& well = kit::Plate(card, {0, -79}, {356, 100}, kit::kWell, 16);
  screen.secondDescLb =
      kit::Text(well, {-162, 26}, {276, 34}, kit::kSmall.Sized(22).In(kit::kSoftInk).Left());
  const auto lettering = kit::kHeading.Sized(28);

  // The bonuses and the bones below share this strip of the card; KXSkin::Preview shows one and
  // hides the other.
  Node& missions = well.AddChild("Missions", {0, -20});
  screen.skinMissionBonusPart = missions;
  screen.timeMissionLb = kit::Amount(missions, {-118, 0}, kMissionIcons[0], lettering).label;
  screen.wrongMissionlb = kit::Amount(missions, {-14, 0}, kMissionIcons[1], lettering).label;
  screen.tryMissionLb = kit::Amount(missions, {84, 0}, kMissionIcons[2], lettering).label;
  // A child of the missions, so it vanishes with them when a pet is shown.
  BuildHelpButton(screen, missions, {150, 44}, ACTION(screen, OnClickMissionTuto));

  const kit::Tag bones = kit::Amount(well, {0, -20}, "item_bone", lettering);
  screen.petAvilityPart = bones.node;
  screen.petItemSprite = bones.picture;
  screen.PetLb = bones.label;
}

void BuildPurchaseButton(KXSkin& screen, Node& parent) {
  const auto button =
      kit::PushButton(parent, kit::kCream, {0, -170}, {320, 92}, ACTION(screen, OnClickPurchaseBtn));
  screen.btnSprite = button.plate;
  screen.btnCol = button.collider;
  screen.commonBtnLb = button.label;
  screen.purchaseBtnScale = Throb(button.node);
  // Price and trophy sit on the same spot. UpdatePurchaseButton shows at most one of them, and
  // keeps the button's own text empty meanwhile.
  const kit::Tag cost = kit::Amount(button.face, {0, 7}, "icon_coin");
  screen.costObj = cost.node;
  screen.costIcon = cost.picture;
  screen.costLb = cost.label;
  screen.achieveObj = kit::Image(button.face, "icon_trophy", {0, 7}, {54, 54}).GetNode();
}

}  // namespace

void BuildSkinScreen(Node& root) {
  auto& screen = root.Add<KXSkin>();
  Node& beside = BuildSkinBrowser(screen);
  Node& card = kit::Card(beside, {0, 50}, {392, 330});
  screen.nameLb = kit::Text(card, {0, 130}, {340, 48}, kit::kHeading);
  BuildSkillPart(screen, card);
  BuildBonusPart(screen, card);
  BuildPurchaseButton(screen, beside);
  screen.totalStarCountLb =
      kit::Counter(kit::Anchored(root, "Stars", Pivot::Top, {-50, -60}), {}, 160, "item_star").label;
}

void BuildMissionBonusPopup(Node& root) {
  auto& popup = root.Add<QFPopupDefault>();
  const kit::PopupCard card(popup, {600, 620});
  card.Title("caption302");
  const char* const lines[] = {"skins_bonus_time", "skins_bonus_miss", "skins_bonus_try"};
  for (int i = 0; i < 3; ++i) {
    // Rows are 116 apart, at 170, 54 and -62, so plates 104 high leave gaps of 12.
    Node& well = kit::Plate(card, {0, 170 - 116 * i}, {520, 104});
    kit::Image(well, kMissionIcons[i], {-204, 0}, {68, 68});
    kit::Text(well, {-152, 0}, {396, 88}, kit::kBody.Sized(28).Left(), lines[i]);
  }
  card.Button(kit::kGo, {0, -205}, ACTION(popup, OnClickButton_Close, true), "caption209");
}

}  // namespace palvoro
