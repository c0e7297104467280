/*
 * Fills the places for advertisements with the game's own tips, on a card or a banner. Show opens
 * the card, stops game time and looks at the card once a frame until it is dismissed, while the
 * card counts its seconds in real time.
 */
#include "services/local/house_ads.h"

#include "core/tables/caption_table.h"
#include "engine/runtime.h"
#include "engine/scene/singleton.h"
#include "platform/device.h"

namespace palvoro {
namespace {

constexpr float kBannerTipSeconds = 45;

struct Tip {
  const char* picture;
  const char* caption;
};
constexpr Tip kTips[] = {{"icon_letters", "house_tip_backwards"},
                         {"icon_puzzle", "house_tip_falling"},
                         {"icon_gift", "house_tip_bonus"},
                         {"item_shuffle", "house_tip_shuffle"},
                         {"icon_calendar", "house_tip_daily"}};

struct TipsShown {
  size_t count = 0;
};

}  // namespace

Task<bool> HouseAds::Load(std::string) {
  co_await NextFrame();
  co_return Device().Reachable();
}

Task<AdOutcome> HouseAds::Show(std::string, AdFormat format) {
  if (!Device().Reachable()) {
    // Even a failure takes a frame, so the outcome does not arrive within the call itself.
    co_await NextFrame();
    co_return AdOutcome::Failed;
  }
  const auto card = Cover::Open<HouseCard>([format](Node& root) { BuildHouseCard(root, format); });
  // As when another application comes to the front: no mission's clock runs down behind the card.
  Time::SetScale(0);
  bool watched = false;
  while (card) {
    // Copied each frame, because the handle is empty once the card is gone and can no longer be
    // asked. The last copy decides.
    watched = card->Watched();
    co_await NextFrame();
  }
  Time::SetScale(1);
  // Only a rewarded card earns: any other format ends as Closed, even when watched to the end.
  const bool earned = watched && format == AdFormat::Rewarded;
  co_return earned ? AdOutcome::Earned : AdOutcome::Closed;
}

bool HouseAds::CreateBanner() {
  if (!Device().Reachable()) return false;
  banner = MainCamera().Instantiate("HouseBanner", BuildHouseBanner);
  banner->KeepAcrossScenes();
  HouseTip& tip = *banner->GetInChildren<HouseTip>();
  // The first change also waits the 45 seconds, so the banner keeps the look it was built with
  // until then.
  tip.InvokeRepeating(kBannerTipSeconds, kBannerTipSeconds, ACTION(tip, ShowNext));
  return true;
}

void HouseAds::SetBannerVisible(bool visible) {
  if (banner) banner->SetActive(visible);
}

void HouseAds::DestroyBanner() {
  if (banner) banner->Destroy();
}

void HouseTip::ShowNext() {
  // One counter serves the whole run, so a new banner goes on where the last one stopped. With
  // five tips, the sixth call takes 5 % 5 = 0, the first tip again.
  const Tip& tip = kTips[PerRun<TipsShown>().count++ % std::size(kTips)];
  picture->SetPicture(tip.picture);
  text->SetCaption(tip.caption);
}

void HouseCard::OnCreate() {
  Cover::OnCreate();
  Refresh();
}

void HouseCard::OnFrame() {
  Cover::OnFrame();
  // Show has set the time scale to 0, so scaled time would leave the countdown standing.
  elapsed += Time::UnscaledDelta();
  Refresh();
}

void HouseCard::Refresh() {
  whileRunning->SetActive(!Watched());
  whenWatched->SetActive(Watched());
  if (Watched()) return;
  progress->SetValue(elapsed / seconds);
  // Rounded up, so that 3.2 seconds left reads 4 and the last part of a second still reads 1.
  countdown->SetText(Caption("house_countdown", static_cast<int>(std::ceil(seconds - elapsed))));
}

}  // namespace palvoro
