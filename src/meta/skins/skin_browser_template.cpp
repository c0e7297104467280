/*
 * Builds the shared skin screen and one slot of its list. The stage holds the figures, and the
 * tabs and the sheet with the grid lie below it. Three clips move the page, and the first and last
 * end in an event that SkinBrowser listens to. Handles are stored on the screen as the parts are
 * made, and the group returned is left for the caller to fill.
 */
#include "core/effects/anim_states.h"
#include "core/effects/animation_event.h"
#include "kit/kit.h"
#include "kit/page.h"
#include "meta/skins/skin_browser.h"

namespace palvoro {
namespace {

constexpr Vec2 kSkinCard{160, 212};
constexpr float kSkinSheetTop = -510;

void BuildSkinFigures(SkinBrowser& screen, Node& stage) {
  const Vec2 feet(-215, -394), paws(-108, -408);
  kit::Image(stage, "glow", feet + Vec2(0, 190), {440, 440}, kWhite.WithAlpha(0.7f));
  // The rim is 16 below the feet and the top 4, so 12 of the rim shows under the stand.
  for (const auto& [drop, color] : {std::pair(16, kit::kCream.lip), std::pair(4, kit::kCard)})
    kit::Image(stage, "circle", feet + Vec2(20, -drop), {300, 64}, color).fit = Sprite::Fit::Stretch;
  kit::Image(stage, "shadow", feet, {200, 44}, kit::kNight.WithAlpha(0.35f));
  screen.petShadowObj =
      kit::Hidden(kit::Image(stage, "shadow", paws, {120, 28}, kit::kNight.WithAlpha(0.35f)).GetNode());
  Node& stand = stage.AddChild("Stand", feet);
  // The scale sits on a node of its own because UpdateTabUI overwrites that of spineCharParent.
  // CharOne ends up at 0.92 * 0.9, or about 0.83.
  stand.SetScale(0.92f);
  screen.spineCharParent = stand.AddChild("Traveller");
  screen.spinePetParent = stage.AddChild("Pet", paws);
}

void BuildSkinTabs(SkinBrowser& screen, Node& page) {
  constexpr float kScale = 1.12f;
  // The open tab's foot, 156 above this row, lies just behind the sheet.
  Node& row = page.AddChild("Tabs", {0, kSkinSheetTop - 168 * kScale});
  row.SetScale(kScale);
  const auto add = [&](float x, const std::string& captionId, Action action) {
    const auto area = kit::TapArea(row, {x, 180}, {198, 64}, std::move(action));
    kit::Plate(area.face, {0, 6}, {198, 50}, kit::kCream.lip, 16);
    const kit::Tag tab = kit::Page::SheetTab(area.face, captionId);
    tab.picture.GetNode().position.y = 6;
    tab.label.GetNode().position.y = 10;
    // ShowSkinTab changes exactly these two, so the height and size given above last until its
    // first call.
    return SkinBrowser::Tab{area.node, tab.picture};
  };
  // The order must be that of E_SkinState, whose values index this array.
  screen.tabs = {add(-202, "caption120", ACTION(screen, OnClickCharOne)),
                 add(0, "caption121", ACTION(screen, OnClickCharTwo)),
                 add(202, "skins_pets", ACTION(screen, OnClickPet))};
}

}  // namespace

Node& BuildSkinBrowser(SkinBrowser& screen) {
  Node& root = screen;
  root.Add<Panel>();
  const kit::Page page(root, 800);
  Node& stage = page.node.AddChild("Stage");
  BuildSkinFigures(screen, stage);
  Node& beside = stage.AddChild("Beside", {150, -218});

  BuildSkinTabs(screen, page.node);
  const auto list = page.ListSheet(kSkinSheetTop, kit::Page::Foot::AboveBanner);
  screen.scrollView = list.view;
  screen.grid = list.content.Add<GridLayout>(kSkinCard + Vec2(12, 14), 4, Pivot::TopLeft);
  // Centres four columns of 172: their middles fall at -258, -86, 86 and 258.
  list.content.position.x = -1.5f * (kSkinCard.x + 12);

  // The stage waits for the opening clip's event, which puts the open tab's wearer on it.
  Clip appear("skin_appear", kit::kMoveSeconds), idle("skin_idle", kit::kMoveSeconds);
  // Named through AnimState because OnClickBack plays the clip by that same name.
  Clip disappear(AnimState(E_Anim::skin_disappear), kit::kMoveSeconds);
  kit::SlideIn(appear, page.node, {0, -300})
      .Alpha(stage, {{0, 0}})
      .Event(appear.length, "OnCallback")
      .Then(idle.name);
  kit::SlideIn(idle, stage, {0, -40});
  kit::SlideOut(disappear, page.node, {0, -300}).Alpha(stage, {{0, 0}}).Event(disappear.length, "OnCallback");
  screen.skinAnimator = root.Add<Animator>().AddDefault(appear).Add(idle).Add(disappear);
  screen.skinAnimEvent = root.Add<QFAnimationEvent>();
  return beside;
}

void BuildSkinSlot(Node& root) {
  auto& slot = root.Add<KXSkinSlotPref>();
  root.Add<Widget>(kSkinCard + Vec2(10, 10));  // as big with a rim as without
  Node& face = kit::TapArea(root, {}, kSkinCard, ACTION(slot, OnClickSprite)).face;
  // Registers a sprite in kindColored and hands back its node; the worn strip and the price tag
  // both go through it.
  const auto tinted = [&](Sprite& sprite) -> Node& { return *slot.kindColored.emplace_back(sprite); };
  kit::Plate(face, {}, kSkinCard + Vec2(6, 6), kit::kCream.lip, 16);
  // Reaches 5 beyond the card on each side, against 3 for the plate below it, so it shows as a rim
  // when active.
  slot.previewObj = kit::Plate(face, {}, kSkinCard + Vec2(10, 10), kit::kSun.body, 16).GetNode();
  slot.bgSprite = kit::Plate(face, {}, kSkinCard, kWhite, 16);
  slot.mainSprite = kit::Image(face, "", {}, kSkinCard - Vec2(6, 6));
  slot.petItemSprite = kit::Image(face, "", {48, 74}, {52, 52});
  slot.achiveSprite = kit::Image(face, "icon_trophy", {48, 74}, {48, 48}).GetNode();

  // The worn, price and lock strips are all built at this one place, for the slot to choose
  // between.
  const Vec2 foot(0, -82), strip(148, 38);
  const auto lettering = kit::kSmall.Sized(22).In(kWhite);
  Node& worn = tinted(kit::Plate(face, foot, strip, kWhite, 16));
  kit::Text(worn, {}, strip - Vec2(10, 2), lettering, "caption111");
  slot.selectableObj = worn;

  Node& tag = tinted(kit::Plate(face, foot, strip, kWhite, 16));
  const kit::Tag price = kit::Amount(tag, {}, "icon_coin", lettering);
  slot.priceBg = tag;
  slot.priceIconSprite = price.picture;
  slot.priceLb = price.label;

  Node& lock = kit::Plate(face, foot, strip, kit::kNight.WithAlpha(0.75f), 16);
  // Measured from the strip, not the card: -82 + 158 puts the lock at 76, near the card's top left
  // corner.
  kit::Image(lock, "icon_lock", {-52, 158}, {40, 40});
  slot.lockLb = kit::Text(lock, {}, strip - Vec2(10, 2), lettering);
  slot.lockPanel = lock;
}

}  // namespace palvoro
