/*
 * Builds the round buttons and returns structs of handles, through which Refresh later writes the
 * numbers. Refresh reads the player's data afresh on each call and nothing here calls it, so it
 * has to run after building and after each change of that data.
 */
#include "play/screen/hint_button.h"

#include "kit/kit.h"
#include "player/user_data_manager.h"
#include "puzzle/board/hint_price.h"

namespace palvoro {
namespace {

constexpr float kHintDiameter = 116;
constexpr float kBonusDiameter = 96;

const char* IconOf(E_ItemType item) {
  switch (item) {
    case E_ItemType::Magnifying: return "item_magnifier";
    case E_ItemType::Light: return "item_light";
    default: return "item_shuffle";
  }
}

}  // namespace

// Exactly one badge is active: with 3 held the count shows, with none the price in gold takes its
// place.
void HintButton::Refresh() const {
  const HintPrice price(item);
  const int count = price.ItemsHeld();
  countObj->SetActive(count > 0);
  goldObj->SetActive(count <= 0);
  countLb->SetText(std::to_string(count));
  goldLb->SetText(std::to_string(price.Gold()));
}

void BonusButton::Refresh() const {
  // Without the cast the integer division would leave the ring empty until the tenth word; 7 words
  // now fill 0.7 of it.
  gauge->fillAmount = static_cast<float>(Player().BonusWordCount()) / kWordsPerReward;
  countLb->SetText(std::to_string(Player().BonusWordCount()));
}

HintButton BuildHintButton(Node& parent, Vec2 at, E_ItemType item, Action action) {
  const auto button =
      kit::RoundButton(parent, kit::kCream, at, IconOf(item), std::move(action), {}, kHintDiameter);
  const auto count = kit::Badge(button.face, {36, -42}, kit::kBlue, 52);
  const auto price = kit::Badge(button.face, {0, -52}, kit::kSun, 96);
  kit::Image(price.node, "item_gold", {-27, 0}, {32, 32});
  price.label.GetNode().position.x = 15;
  price.label.size.x = 52;
  // The values go into the struct by position, so their order has to follow its fields.
  return {item, button.node, button.icon, count.node, count.label, kit::Hidden(price.node), price.label};
}

BonusButton BuildBonusButton(Node& parent, Vec2 at, Action action) {
  // The rings are 116 across on a button of 96, so 10 shows all round.
  constexpr Vec2 kRing{kBonusDiameter + 20, kBonusDiameter + 20};
  const auto button =
      kit::RoundButton(parent, kit::kCream, at, "item_star", std::move(action), {}, kBonusDiameter);
  kit::Image(button.face, "ring", {}, kRing, kit::kNight.WithAlpha(0.45f)).depth = -1;
  auto& gauge = kit::Image(button.face, "ring", {}, kRing, kit::kGo.top);
  gauge.depth = -1;
  gauge.fill = Sprite::Fill::Radial;
  gauge.fillAmount = 0;
  return {button.node, button.icon, gauge, kit::Badge(button.face, {36, -42}, kit::kGo).label};
}

}  // namespace palvoro
