/*
 * Lays out the dormant lobby and its two kinds of slot, and wires their buttons and handles to the
 * components that run them. BuildPictureSlot is shared: it makes the lobby's two slots in place
 * and also serves as the body of the separate slot template. The lobby's component is added early,
 * because every later piece is stored in it or calls it.
 */
#include "kit/kit.h"
#include "meta/daily/dormant/daily_puzzle_lobby.h"

namespace palvoro {
namespace {

// Returns the component so that the lobby can keep a handle to it. Init is not called here, so
// State starts as Hide.
QFDailyPuzzleSlotPref& BuildPictureSlot(Node& root) {
  auto& slot = root.Add<QFDailyPuzzleSlotPref>();
  Node& face = kit::TapArea(root, {}, {300, 340}, ACTION(slot, OnClickShowSlot)).face;
  kit::Card(face, {}, {300, 340});
  kit::Image(face, "icon_puzzle", {0, 44}, {170, 170});
  const kit::BarParts bar = kit::Bar(face, {0, -100}, {240, 32}, kit::kSun);
  slot.progressBar = bar.bar;
  slot.progressLb = bar.label;
  return slot;
}

}  // namespace

void BuildDailyPuzzleSlotPref(Node& root) { BuildPictureSlot(root); }

void BuildDailyPuzzleRewardSlotPref(Node& root) {
  auto& slot = root.Add<QFDailyPuzzleRewardSlotPref>();
  kit::RoundButton(root, kit::kCream, {}, "icon_gift", ACTION(slot, OnClick_Slot));
}

void BuildDailyPuzzleLobby(Node& root) {
  root.Add<Panel>();
  auto& screen = root.Add<QFDailyPuzzleLobby>();
  kit::Dim(root, 0.25f);
  Node& page = kit::Fitted(root, "Page", 900);
  screen.upMonthLb = kit::Ribbon(page, {0, 380}, 420).label;

  // Also the parent into which StarTweenAnim loads the flying stars.
  screen.pictureTable = page.AddChild("Pictures", {0, 120});
  // The centres are 328 apart and each slot is 300 wide, which leaves a gap of 28.
  screen.currentProcessSlot = BuildPictureSlot(screen.pictureTable->AddChild("Current", {-164, 0}));
  screen.nextProcessSlot = BuildPictureSlot(screen.pictureTable->AddChild("Next", {164, 0}));
  screen.goldLb = kit::Counter(page, {0, -104}, 220, "item_gold").label;

  const auto play =
      kit::PushButton(page, kit::kGo, {0, -228}, {460, 124}, ACTION(screen, OnClickPlay), "common_play");
  // The stars set out from the play button.
  screen.starStartingPoint = play.node;
  Node& leaf = kit::Plate(play.face, {-166, 8}, {80, 84}, kWhite, 16);
  screen.btnMonthLb = kit::FreeText(leaf, {0, 24}, kit::kSmall.Sized(22).In(kit::kCoral.body));
  screen.btnDayLb = kit::FreeText(leaf, {0, -12}, kit::kHeading);

  kit::RoundButton(page, kit::kCream, {-195, -370}, "glyph_back", ACTION(screen, OnClickBack));
  kit::RoundButton(page, kit::kCream, {-65, -370}, "icon_album", ACTION(screen, OnClickGallery));
  kit::RoundButton(page, kit::kCream, {65, -370}, "icon_settings", ACTION(screen, OnClickOption));
  kit::RoundButton(page, kit::kCream, {195, -370}, "icon_shop", ACTION(screen, OnClickShop));
}

}  // namespace palvoro
