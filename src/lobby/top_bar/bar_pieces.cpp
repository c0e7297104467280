/*
 * Places the round buttons and the gold pill along the top of the screen, and works out where the
 * ground of the scenery lies. Spot gives each piece its position and scale, so all of them shrink
 * alike on a narrow screen. The gold pill is built with fixed sizes first and then laid out by
 * Show, which has to run again whenever the amount changes.
 */
#include "lobby/top_bar/bar_pieces.h"

#include "engine/runtime.h"
#include "kit/kit.h"

namespace palvoro {
namespace {

constexpr float kMiddle = -58;  // of the bar, from the top of the screen
constexpr float kDiameter = 78;
constexpr float kFirstPlace = 52;
constexpr float kPlaceStep = 82;

// Within the gold button.
constexpr float kNumberEnd = 34;
constexpr float kPillEnd = 86;
constexpr float kCoinRoom = 42;

// Left of the number, by its digits. Short numbers are given more room, so that the pill keeps its shape.
struct Margin {
  float outer, inner;
};
constexpr Margin kMargins[] = {{58, 53}, {38, 39}, {18, 18}};

constexpr Vec2 kScenerySize{720, 1560};
constexpr float kPaintedGround = -300;
constexpr float kRoomBelowGround = 280;

// The bar shrinks with a screen that is narrower than usual.
float Narrowing() { return std::min(1.0f, Screen::Size().x / kScenerySize.x); }

// The offset shrinks with the scale, so the gaps keep their proportion: on a screen 576 wide the
// factor is 0.8 and place 1 lies at 134 * 0.8 = 107.2. The height is not scaled.
Node& Spot(Node& parent, Vec2 side, float x) {
  Node& spot = kit::Anchored(parent, "Spot", side, {x * Narrowing(), kMiddle});
  spot.SetScale(Narrowing());
  return spot;
}

// The larger ratio is the one at which the picture covers the screen both ways. At 1080 by 1560 it
// is 1.5, which puts the ground at -450.
float UnliftedGround() {
  return kPaintedGround * std::max(Screen::Size().x / kScenerySize.x, Screen::Size().y / kScenerySize.y);
}

}  // namespace

void GoldButton::Show(int gold) const {
  goldTextLb->SetText(std::to_string(gold));
  // The row is chosen by the length of the text, and three or more digits share the last one. The
  // text is never empty, so the index can't fall below 0.
  const Margin margin = kMargins[std::min(goldTextLb->Text().size(), std::size(kMargins)) - 1];
  // The label must already hold the new text, as its width sets everything else. A single digit 20
  // wide starts at 14, which gives left = 14 - 58 - 42 = -86, a pill 172 wide and the coin at -72.
  const float numberStart = kNumberEnd - goldTextLb->Size().x;
  const float left = numberStart - margin.outer - kCoinRoom;
  const float innerLeft = numberStart - margin.inner - kCoinRoom;
  goldBG->size.x = kPillEnd - left;
  goldBgSprite->size.x = kPillEnd - innerLeft;
  goldIcon->position.x = left + 14;
}

GoldButton BuildGoldButton(Node& parent, Action action) {
  const auto parts = kit::TapArea(Spot(parent, Pivot::TopRight, -118), {}, {216, 80}, std::move(action));
  const auto pill = [&](Color color) -> Sprite& {
    auto& plate = kit::Plate(parts.face, {kPillEnd, 0}, {200, 56}, color);
    // With the pivot on the right, a change of width moves only the left end.
    plate.pivot = Pivot::Right;
    return plate;
  };
  const auto cap = [&](const std::string& picture) -> Node& {
    return kit::Image(parts.face, picture, {kPillEnd - 12, -2}, {62, 62});
  };

  GoldButton gold;
  gold.node = parts.node;
  gold.button = parts.button;
  gold.goldBG = pill(kit::kNight.WithAlpha(0.55f));
  gold.goldBgSprite = pill(kit::kSun.body);
  // Stays invisible until the clip for a gain in gold raises its alpha.
  gold.goldBgSprite->GetNode().alpha = 0;
  gold.goldTextLb = kit::FreeText(parts.face, {kNumberEnd, 0}, kit::kHeading.Sized(32).In(kWhite).Right());
  gold.goldIcon = kit::Image(parts.face, "icon_coin", {}, {68, 68}).GetNode();
  gold.cartIcon = cap("round_go");
  kit::Image(*gold.cartIcon, "glyph_plus", {0, 3}, {30, 30});
  gold.limitedIcon = kit::Hidden(cap("round_coral"));
  kit::Pulse(kit::Image(*gold.limitedIcon, "icon_stopwatch", {0, 3}, {40, 40}), 1.15f);
  // Needs the label, both pills and the coin, so it comes after them.
  gold.Show(0);
  return gold;
}

Node& BarPlace(Node& parent, int place) {
  return Spot(parent, Pivot::TopLeft, kFirstPlace + place * kPlaceStep);
}

kit::ButtonParts BuildBarButton(Node& parent, int place, const std::string& icon, Action action) {
  return kit::RoundButton(BarPlace(parent, place), kit::kCream, {}, icon, std::move(action), {}, kDiameter);
}

float SceneryLift() {
  const float lowest = kit::ContentArea().min.y + kRoomBelowGround;
  // With the content's lower edge at -500 the ground may not lie below -220, so a ground at -300
  // is lifted by 80. With the edge at -700 the limit is -420 and nothing moves.
  return std::max(0.0f, lowest - UnliftedGround());
}

float SceneryGround() { return UnliftedGround() + SceneryLift(); }

}  // namespace palvoro
