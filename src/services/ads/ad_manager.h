// The banner, the interstitials and the rewarded advertisements. It grants nothing: a screen awaits
// WatchRewardedAd and pays its own reward. Interstitials are asked for through
// QFPopupFreeCoin::ShowInterstitial.
#pragma once

#include <set>

#include "engine/scene/node.h"
#include "engine/scene/singleton.h"
#include "player/player_enums.h"
#include "services/ads/ad_type.h"

namespace palvoro {

class ADManager : public Component, public Singleton<ADManager> {
 public:
  bool waitUntilRewardShow = false;  // a rewarded advertisement is loading or showing
  bool onRewardComplete = false;     // the last one was watched to its end
  bool IsInterstitialEnd = true;     // false while an interstitial is showing

  // Loads and shows one under the loading overlay, and tells the player if none can be had.
  void ShowRewardAd(ADType type);
  // The advertisement (none for ADType::None), then the popup that grants the reward. `onFinished` runs in
  // every case.
  void StartCommonReward(ADType type, E_ItemType rewardType, int rewardCount, Callback onFinished = {});
  // Loads one ahead of time, for the next ShowRewardAd of that type.
  void RequestRewardBasedVideo(ADType type);
  // Forgets the one under way: it is over, and was not earned.
  void RewardAdedClose() { waitUntilRewardShow = onRewardComplete = false; }
  // For a service that reports these two moments. The built-in one does not.
  void HandleRewardBasedVideoStarted() const;
  void HandleRewardBasedVideoLeftApplication();

  // Tells whether one was started.
  bool ShowInterstitial(bool isForced);
  void SetInterstitialEnd() { IsInterstitialEnd = true; }

  void RequestBanner();
  // Once a banner has been removed, no other follows in this run.
  void RemoveBannerAd();
  // Keeps the banner out of a screen capture.
  void SetBannerVisible(bool visible);

  static std::string GetAdmobID(ADType type);
  static float ConvertPixelsToDP(float pixels, float dotsPerInch);

  void OnCreate() override { StartRoutine(LoadInterstitial()); }

 private:
  enum class BannerState { None, Shown, Removed };

  Routine LoadRewardedAd(std::string unit);
  Routine RunRewardedAd(ADType type);
  Routine RunCommonReward(ADType type, E_ItemType rewardType, int rewardCount, Callback onFinished);
  void RewardAdedSucess();
  Routine LoadInterstitial();
  Routine RunInterstitial();

  std::set<std::string> loadedUnits;  // the rewarded ones that hold an advertisement
  bool interstitialLoaded = false;
  BannerState banner = BannerState::None;
};

// Shows a rewarded advertisement and tells whether the reward was earned. The loading overlay is gone by
// then.
//   const bool earned = co_await WatchRewardedAd(ADType::AdBox);
//   if (!earned) co_return;
Task<bool> WatchRewardedAd(ADType type);

}  // namespace palvoro
