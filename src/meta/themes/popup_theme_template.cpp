/*
 * Builds the node trees for the choice of themes: the popup with its scrolling grid, and a single
 * postcard. Each builder adds its component first and fills the component's handles as the nodes
 * are made, so the buttons can be bound to it on the way. The popup slides in, rests in the idle
 * clip and slides out again, and the end of the way out calls PopupCallback.
 */
#include "core/effects/anim_states.h"
#include "kit/kit.h"
#include "kit/page.h"
#include "meta/themes/popup_theme.h"
#include "meta/themes/theme_slot_pref.h"

namespace palvoro {
namespace {

// Sizes both the slot's card and the grid's cells, so the two change together. A cell adds a gap
// of 14 by 10, which makes it 340 by 256.
constexpr Vec2 kPostcard{326, 246};

}  // namespace

void BuildThemePopup(Node& root) {
  auto& popup = root.Add<KXPopupTheme>();
  root.Add<Panel>();
  kit::Blocker(root);
  const kit::Page page(root, 700);
  const auto list = page.ListSheet(-10, kit::Page::Foot::OverBanner);
  list.view.padding = 28;
  popup.scrollView = list.view;
  popup.table = list.content.Add<GridLayout>(kPostcard + Vec2(14, 10), 2, Pivot::Top);
  Node& header = kit::Layer(page.node, "Header");
  kit::Ribbon(header, {0, 16}, 400, "common_themes");
  kit::RoundButton(header, kit::kCream, {300, 4}, "glyph_close", ACTION(popup, OnClickClose), {}, 80);

  Clip appear("popup_theme_appear", kit::kMoveSeconds);
  Clip disappear(AnimState(E_Anim::popup_theme_disappear), kit::kMoveSeconds);
  kit::SlideIn(appear, page.node, {0, -300}).Then("popup_theme_idle");
  kit::SlideOut(disappear, page.node, {0, -300}).Event(disappear.length, ACTION(popup, PopupCallback));
  popup.themeAnimator =
      root.Add<Animator>().AddDefault(appear).Add(Clip("popup_theme_idle", 0)).Add(disappear);
}

void BuildThemeSlot(Node& root) {
  constexpr Vec2 kView{294, 156}, kViewAt{0, 32};
  auto& slot = root.Add<KXThemeSlotPref>();
  Node& face = kit::TapArea(root, {}, kPostcard, ACTION(slot, OnClickThemeSlot)).face;
  kit::Card(face, {}, kPostcard);
  slot.themeSprite = kit::Image(face, "", kViewAt, kView);
  slot.themeSprite->fit = Sprite::Fit::Cover;
  slot.themeNameLb = kit::Text(face, {0, -76}, {190, 48}, kit::kHeading.Sized(32));
  slot.openBlockSprite = kit::Image(face, "", {-120, -76}, {44, 48});

  Node& mark = kit::Image(face, "round_go", {118, -66}, {72, 72});
  kit::Image(mark, "glyph_check", {0, 3}, {38, 38});
  slot.selectObj = mark;

  // Has the picture's own position and size, so the shade matches it. SetUp shows or hides shade,
  // lock and text together through blockObj.
  Node& cover = face.AddChild("Lock", kViewAt);
  cover.Add<ColorBox>(kView, kit::kNight.WithAlpha(0.55f));
  kit::Image(cover, "icon_lock", {0, 26}, {64, 64});
  slot.blockLb = kit::Text(cover, {0, -38}, {274, 60}, kit::kSmall.Sized(26).OnScenery());
  slot.blockObj = cover;
}

}  // namespace palvoro
