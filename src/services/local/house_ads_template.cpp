/*
 * Builds the two advertisements out of kit widgets: a full-screen card, and a strip near the
 * bottom edge of the screen. The builders lay out the widgets and store handles to them in
 * HouseCard and HouseTip, which work on them from then on. The card's two buttons lead back into
 * HouseCard through ACTION.
 */
#include "core/common.h"
#include "core/events/game_event_handler.h"
#include "kit/kit.h"
#include "services/local/house_ads.h"

namespace palvoro {
namespace {

constexpr float kRewardedSeconds = 5;
constexpr float kBannerWidth = 640;

}  // namespace

void BuildHouseCard(Node& root, AdFormat format) {
  const bool rewarded = format == AdFormat::Rewarded;
  auto& ad = root.Add<HouseCard>();
  // Zero seconds makes Watched() true from the start, since elapsed begins at 0 as well; a
  // rewarded card has to run for 5.
  ad.seconds = rewarded ? kRewardedSeconds : 0;
  kit::Blocker(root);
  kit::Backdrop(root, "bg_beach_blur");

  Node& card = root.AddChild("Card");
  ad.card = card;
  kit::Card(card, {0, 30}, {570, 720});
  kit::Rays(card, {0, 180}, 380);
  kit::Ribbon(card, {0, 382}, 400, "house_title", kit::kBlue);
  auto& tip = card.Add<HouseTip>();
  tip.picture = kit::Image(card, "", {0, 180}, {200, 200});
  tip.text = kit::Text(card, {0, -45}, {490, 190}, kit::kHeading);
  kit::Text(card, {0, -385}, {570, 76}, kit::kSmall.OnScenery(), "house_explained");

  Node& running = card.AddChild("Running");
  ad.whileRunning = running;
  ad.countdown = kit::Text(running, {0, -195}, {480, 44}, kit::kBody.In(kit::kSoftInk));
  ad.progress = kit::Bar(running, {0, -250}, {440, 36}, kit::kSun).bar;
  kit::RoundButton(running, kit::kCream, {255, 368}, "glyph_close", ACTION(ad, OnClickSkipAd), {}, 80);
  // Covers -279 to -171, right over the countdown at -195 and the bar at -250, so it cannot be
  // shown together with the running parts and has a handle of its own.
  ad.whenWatched = kit::PushButton(card, kit::kGo, {0, -225}, {360, 108}, ACTION(ad, OnClickCloseAd),
                                   rewarded ? "common_collect" : "common_close")
                       .node;
}

// Over the screens and under the popups.
void BuildHouseBanner(Node& root) {
  GameEventHandler::SetPanel(QFCommon::RENDERQUEUE_FIRST_POPUP - 1, root.Add<Panel>());
  // A screen 600 wide gives a strip of 584; from 656 upwards the strip stays at 640.
  const Vec2 size(std::min(kBannerWidth, Screen::Size().x - 16), kit::kBannerHeight - 16);
  const float left = -size.x / 2;
  Node& strip = kit::Plate(root, {0, (kit::kBannerHeight - Screen::Size().y) / 2 - 2}, size,
                           kit::kNight.WithAlpha(0.78f));
  auto& tip = strip.Add<HouseTip>();
  // The badge has room for the longer words for a tip, and the text what the picture and badge leave.
  constexpr float kBadgeWidth = 108, kTextLeft = 76, kBadgeMargin = 12, kGap = 8;
  tip.picture = kit::Image(strip, "", {left + 42, 0}, {52, 52});
  // At full width this is 640 - 76 - 12 - 108 - 8 = 436: the text runs from -244 to 192, and the
  // badge begins at 200.
  tip.text = kit::Text(strip, {left + kTextLeft, 0},
                       {size.x - kTextLeft - kBadgeMargin - kBadgeWidth - kGap, size.y - 10},
                       kit::kSmall.In(kWhite).Left());
  kit::Badge(strip, {-left - kBadgeMargin - kBadgeWidth / 2, 0}, kit::kBlue, kBadgeWidth)
      .label.SetCaption("house_badge");
}

}  // namespace palvoro
