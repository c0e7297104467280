// The shop's rows, and the popups that sell a single product.
#include "core/common.h"
#include "core/effects/animation_event.h"
#include "kit/kit.h"
#include "meta/shop/dormant_slots.h"
#include "meta/shop/popup_subscribe.h"
#include "meta/shop/shop_normal_slot_pref.h"
#include "meta/shop/shop_slot_pref.h"
#include "meta/shop/special_popup.h"

namespace palvoro {
namespace {

constexpr float kRowWidth = 692;
constexpr Vec2 kPriceButton{220, 88};

// Returns the plate that takes the product's colour.
Sprite& RowPlate(Node& parent, Vec2 at, float height) {
  // The back plate is centred 3 lower and is 10 taller than the front one, which leaves a rim of 2
  // at the top and sides and 8 at the bottom. For a height of 140 it spans -76 to 70, and the
  // front -68 to 68.
  kit::Plate(parent, at - Vec2(0, 3), {kRowWidth, height + 6}, kit::kCream.lip);
  return kit::Plate(parent, at, {kRowWidth - 4, height - 4}, kit::kCard);
}

// Gives the slot its remaining-time label and returns the whole pill, which callers keep as the
// node to show or hide. The pill is visible unless the caller hides it.
Node& Countdown(ProductSlot& slot, Node& parent, Vec2 at) {
  Node& pill = kit::Plate(parent, at, {176, 40}, kit::kCoral.body, 16);
  kit::Image(pill, "icon_stopwatch", {-64, 1}, {32, 32});
  slot.remainTimeLabel = kit::Text(pill, {18, 0}, {128, 36}, kit::kSmall.In(kWhite));
  return pill;
}

// The label is a child of the badge, so it moves and hides with it.
Label& BadgeLabel(Node& badge) {
  return kit::Text(badge, {0, 3}, {92, 44}, kit::kSmall.Sized(28).On(kit::kCoral));
}

// ---- The parts of a bundle, which the row and the special offer arrange differently

void BuildBundlePicture(QFShopSlotPref& slot, Node& parent, Vec2 at, float scale) {
  // Icon, glow and skins hang from one node, so a single scale resizes them together: 1 in the
  // row, 1.55 in the special offer.
  Node& picture = parent.AddChild("Picture", at);
  picture.SetScale(scale);
  slot.effectSprite = kit::Image(picture, "", {}, {220, 220}, kit::kSun.top);
  slot.iconTexture = kit::Image(picture, "", {}, {190, 190});
  // Two sprites, the left one first, so ShowContents can draw at most two skins. They are 150 wide
  // and 92 apart, and so overlap by 58.
  for (const float x : {-46, 46}) slot.skinSprites.push_back(kit::Image(picture, "", {x, 0}, {150, 195}));
}

void BuildBundleAmounts(QFShopSlotPref& slot, Node& parent, Vec2 at, float width) {
  using enum E_ItemType;
  Node& well = kit::Plate(parent, at, {width, 108}, kWhite.WithAlpha(0.7f), 16);
  // Five cells share the well, less a margin of 20: a width of 428 gives cells of 81.6, and 524
  // gives 100.8. The 5 must match the number of kinds below.
  well.Add<GridLayout>(Vec2((width - 20) / 5, 0), 0, Pivot::Centre);
  const std::pair<E_ItemType, const char*> kinds[] = {{Gold, "item_gold"},
                                                      {Magnifying, "item_magnifier"},
                                                      {Light, "item_light"},
                                                      {Shuffle, "item_shuffle"},
                                                      {Skin, "icon_shirt"}};
  for (const auto& [type, icon] : kinds) {
    Node& item = well.AddChild(EnumName(type));
    kit::Image(item, icon, {0, 18}, {56, 56});
    // The label must be a direct child of the item's node, as ShowContents hides the label's
    // parent to take the icon away with it.
    slot.amountLabels[type] = kit::Text(item, {0, -30}, {84, 36}, kit::kHeading.Sized(26));
  }
}

// The slot moves the badge to near (-290, -40) of `corner`.
void BuildBundleBadge(QFShopSlotPref& slot, Node& corner) {
  // Needs no place or size here, because ShowBadge sets both by whether the offer is limited.
  slot.subscribeIcon = kit::Image(corner, "");
  slot.discountLabel = BadgeLabel(*slot.subscribeIcon);
}

Label& StruckPrice(Node& parent, Vec2 at) {
  // Hidden until UpdatePrice has worked out an amount above zero. The stroke is the label's child,
  // so it comes and goes with it.
  auto& label = kit::Hidden(kit::Text(parent, at, {150, 36}, kit::kSmall.Sized(26).In(kit::kSoftInk)));
  Node& stroke = label.GetNode().AddChild("Stroke");
  stroke.Add<ColorBox>(Vec2(130, 3), kit::kCoral.body);
  stroke.rotation = 6;
  return label;
}

Node& SoldOutCover(Node& parent, Vec2 at, Vec2 size) {
  Node& cover = kit::Plate(parent, at, size, kit::kNight.WithAlpha(0.55f));
  // The collider spans the cover. OnClickPurchase also checks soldOutObj, so a sold-out slot
  // refuses the tap even where the cover does not reach the button.
  cover.Add<BoxCollider>(size);
  kit::Ribbon(cover, {}, 340, "shop_sold_out").node.rotation = 6;
  return kit::Hidden(cover);
}

// A titled card with a close button and no product in it. Popup must offer OnClickButton_Close,
// which is called with true.
template <class Popup>
void BuildEmptyOffer(Node& root) {
  auto& popup = root.Add<Popup>();
  const kit::PopupCard card(popup, {560, 620});
  card.Title("common_shop");
  card.CloseButton(ACTION(popup, OnClickButton_Close, true));
}

}  // namespace

// The item and the ad removal are two hidden groups over the same left side of the row, and the
// cash and video buttons share one place and one action. Which of them shows is left to the slot.
void BuildSingleItemSlot(Node& root) {
  auto& slot = root.Add<QFShopNormalSlotPref>();
  slot.backSprite = RowPlate(root, {}, 140);

  Node& item = kit::Hidden(root.AddChild("Item"));
  slot.ItemObj = item;
  slot.itemSprite = kit::Image(item, "", {-262, 0}, {124, 124});
  slot.xLb = kit::FreeText(item, {-172, 0}, kit::kHeading.Sized(32), "x");
  slot.itemAmoundLb = kit::Text(item, {-156, 2}, {150, 60}, kit::kTitle.Left());
  slot.additionalSprite = kit::Hidden(kit::Image(root, "", {48, 0}, {104, 80}));
  // Belongs to additionalSprite, so it stays out of sight as long as that sprite is hidden.
  slot.discountLabel = BadgeLabel(*slot.additionalSprite);
  slot.limitedObj = kit::Hidden(Countdown(slot, root, {-104, -44}));

  Node& noAds = kit::Hidden(root.AddChild("AdRemoval"));
  slot.AdObj = noAds;
  kit::Image(noAds, "shop_remove_ad", {-262, 0}, {108, 108});
  kit::Text(noAds, {-184, 0}, {280, 100}, kit::kHeading.Left(), "caption_removeads");

  const Vec2 buttonAt(218, -4);
  const auto cash = kit::PushButton(root, kit::kGo, buttonAt, kPriceButton, ACTION(slot, OnClickPurchase));
  slot.cashBtnObj = cash.node;
  slot.cashLb = cash.label;
  Node& watch = kit::PushButton(root, kit::kSun, buttonAt, kPriceButton, ACTION(slot, OnClickPurchase),
                                "common_free", "icon_video")
                    .node;
  slot.adBtnObj = watch;
  // A child of the video button, placed to its left, so that it shows and hides with the button.
  slot.adLb = kit::Text(watch, {-170, 4}, {100, 44}, kit::kBody.OnScenery());
}

void BuildBundleSlot(Node& root) {
  constexpr float kHeight = 310;
  auto& slot = root.Add<QFShopSlotPref>();
  // The plate hangs below the root's origin: 306 high and centred at -119, it reaches from 34 down
  // to -272.
  slot.backSprite = RowPlate(root, {0, -119}, kHeight);
  Node& card = *slot.backSprite;
  BuildBundlePicture(slot, card, {-216, -42}, 1);
  // Goes on the root, not the card, because ShowBadge's places are measured from there. A medal
  // centred at (-292, -34) then fills the card's top left corner, its top at 32 against the card's
  // 34.
  BuildBundleBadge(slot, root);
  slot.slotTitleLb = kit::Text(card, {-220, 112}, {360, 52}, kit::kHeading.Left());
  BuildBundleAmounts(slot, card, {114, 22}, 428);
  slot.limitedCountryLabel = kit::Text(card, {-96, -70}, {196, 60}, kit::kSmall.In(kit::kSoftInk).Left());
  // Not hidden here, since EnterInit sets it either way.
  slot.limitedObj = Countdown(slot, card, {240, 112});
  slot.cashLb =
      kit::PushButton(card, kit::kGo, {218, -98}, kPriceButton, ACTION(slot, OnClickPurchase)).label;
  slot.originPrice = StruckPrice(card, {20, -118});
  // The full row size, 2 wider on each side than the coloured plate.
  slot.soldOutObj = SoldOutCover(card, {}, {kRowWidth, kHeight});
}

// Slot and popup must sit on the same node: ShowContents looks there for the popup when it writes
// the title.
void BuildSpecialOffer(Node& root) {
  auto& slot = root.Add<QFShopSlotPref>();
  auto& popup = root.Add<QFSpecialPopup>();
  // Over the lobby and its top bar, and under the store's dialog.
  popup.SetPanel(QFCommon::RENDERQUEUE_FIRST_POPUP - QFCommon::RENDERQUEUE_BETWEEN_POPUP, root.Add<Panel>());
  const kit::PopupCard card(popup, {620, 820});
  slot.backSprite = kit::Plate(card, {0, 70}, {560, 510});
  BuildBundlePicture(slot, card, {0, 150}, 1.55f);
  BuildBundleAmounts(slot, card, {0, -112}, 524);
  // ShowBadge places the badge relative to this node, so the node's own place makes up for the
  // different card: a medal ends up at (80 - 292, 280 - 34), which is (-212, 246).
  BuildBundleBadge(slot, card.body.AddChild("Corner", {80, 280}));
  slot.slotTitleLb = card.Title();
  card.CloseButton(ACTION(popup, ClosePopup));
  slot.limitedCountryLabel = kit::Text(card, {0, -32}, {500, 44}, kit::kBody.OnScenery());
  slot.limitedObj = Countdown(slot, card, {-100, -222});
  slot.originPrice = StruckPrice(card, {110, -222});
  slot.cashLb = card.Button(kit::kGo, {0, -314}, ACTION(slot, OnClickPurchase), {}, {380, 112}).label;
  // Covers just the coloured plate, from y 325 down to -185. The price button at -314 stays
  // uncovered, so the check in OnClickPurchase is what stops a second sale.
  slot.soldOutObj = SoldOutCover(card, {0, 70}, {560, 510});

  popup.anim = card.animator.AddDefault(popup.loadAnim).Add(popup.closeAnim);
  // ClosePopup sets this trigger, so the two must use the same constant.
  popup.anim->OnTrigger("", popup.kCloseTrigger, popup.closeAnim.name);
  // OnCreate sets its callback on this component, which therefore has to be in place by then.
  popup.animEvent = card.animator.GetNode().Add<QFAnimationEvent>();
}

void BuildAdRemovalPopup(Node& root) {
  auto& popup = root.Add<QFPopupSubscribe>();
  const kit::PopupCard card(popup, {600, 720});
  kit::Rays(card, {0, 150}, 380);
  popup.titleLabel = card.Title();
  card.CloseButton(ACTION(popup, OnClickButton_Close, true));
  // Shares its spot with bundleImage, and so starts hidden.
  popup.adsImage = kit::Hidden(kit::Image(card, "shop_remove_ad", {0, 160}, {200, 200})).GetNode();
  popup.bundleImage = kit::Image(card, "", {0, 160}, {220, 220});
  popup.descLabel = card.Paragraph({0, -40}, 500, {}, 140);
  popup.dateLabel = kit::Text(card, {0, -146}, {500, 44}, kit::kSmall.In(kit::kSoftInk));
  popup.priceLabel = card.Button(kit::kGo, {0, -255}, ACTION(popup, OnClick_Purchase), {}, {380, 108}).label;
}

void BuildPackSlot(Node& root) {
  auto& slot = root.Add<QFShopPackSlotPref>();
  // The returned plate is dropped, so a pack keeps the plain card colour.
  RowPlate(root, {}, 180);
  slot.titleLb = kit::Text(root, {-316, 52}, {400, 48}, kit::kHeading.Left());
  // std::exchange hands out the old x and leaves -10 behind: the first item lands at -220 and the
  // next at -10. An item after that would land at -10 too.
  for (float x = -220; auto& item : slot.items) {
    const kit::Tag amount = kit::Amount(root, {std::exchange(x, -10), -28}, "");
    item = {kit::Hidden(amount.node), amount.picture, amount.label};
  }
  slot.iconTexture = kit::Image(root, "", {10, -24}, {110, 110});
  slot.timeObj = Countdown(slot, root, {218, 54});
  slot.cashLb =
      kit::PushButton(root, kit::kGo, {218, -26}, kPriceButton, ACTION(slot, OnClickPurchase)).label;
}

void BuildOfferPopupSlot(Node& root) {
  // A standing card for use inside an offer popup, with its own plate instead of a row's.
  auto& slot = root.Add<QFShopUFOPopupSlotPref>();
  kit::Plate(root, {}, {280, 400});
  slot.itemTexture = kit::Image(root, "", {0, 96}, {170, 170});
  slot.tagIconSprite = kit::Image(root, "", {-88, 156}, {90, 80});
  slot.amountLb = kit::Text(root, {0, -16}, {240, 52}, kit::kHeading);
  slot.descLb = kit::Text(root, {0, -64}, {240, 44}, kit::kSmall);
  slot.cashLb = kit::PushButton(root, kit::kGo, {0, -140}, kPriceButton, ACTION(slot, OnClickPurchase)).label;
}

void BuildSpellingUfoPopup(Node& root) { BuildEmptyOffer<QFPopupSpellingUfo>(root); }
void BuildLimitedProductPopup(Node& root) { BuildEmptyOffer<QFPopupLimitedProduct>(root); }

}  // namespace palvoro
