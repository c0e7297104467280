/*
 * Runs the rewarded advertisements, the interstitials and the banner on top of the advertising
 * service. A rewarded one is loaded if need be, shown with the music paused, and its result left
 * in two flags that WatchRewardedAd waits for and reads. Interstitials go round in a loop: one is
 * kept loaded, showing it uses it up, and its end starts the next load. The banner is a small
 * state machine that never leaves its removed state.
 */
#include "services/ads/ad_manager.h"

#include "core/events/game_event_subject.h"
#include "core/game/game_manager.h"
#include "core/popup/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/tables/caption_table.h"
#include "core/tables/table_manager.h"
#include "core/time/time_utils.h"
#include "engine/runtime.h"
#include "meta/quests/quest_manager.h"
#include "meta/rewards/popup_common_reward.h"
#include "platform/log.h"
#include "player/user_data_manager.h"
#include "services/cloud/firebase_manager.h"
#include "services/game_service_manager.h"
#include "services/providers.h"

namespace palvoro {
namespace {

constexpr char kInterstitialUnit[] = "interstitial";
constexpr int kFirstInterstitialStage = 10;
constexpr float kReloadSeconds = 10;
constexpr float kPreloadedWaitSeconds = 0.1f;
constexpr float kDpPerInch = 160;
constexpr char kNoFill[] = "no advertisement is available";

void LogAdEvent(std::string_view handler, std::string_view detail = {}) {
  LogDebug(fmt::format("[GameServiceManager]{} event received{}", handler, detail));
}

void LogAdFailure(std::string_view handler) {
  LogWarning(fmt::format("[GameServiceManager]{} event received with message: {}", handler, kNoFill));
}

// The unit is taken by value because the coroutine outlives the call's temporaries, and a
// reference could dangle across the wait. The music starts again after every outcome, a failure
// included.
Task<AdOutcome> ShowWithoutMusic(std::string unit, AdFormat format) {
  SoundManager::Instance().AddEvent(SoundManager::SoundEventType::PauseBGM);
  const AdOutcome outcome = co_await Services().ads->Show(unit, format);
  SoundManager::Instance().AddEvent(SoundManager::SoundEventType::PlayBGM);
  if (outcome == AdOutcome::Failed) LogWarning("An advertisement could not be shown: " + unit);
  co_return outcome;
}

std::string DateAndTime(const DateTime& time) {
  return fmt::format("{:02}/{:02}/{} {:02}:{:02}:{:02}", time.Month(), time.Day(), time.Year(), time.Hour(),
                     time.Minute(), time.Second());
}

}  // namespace

// AdBox gives "rewarded/AdBox", while None, Max and values outside them share "rewarded/default".
std::string ADManager::GetAdmobID(ADType type) {
  return "rewarded/" + (type > ADType::None && type < ADType::Max ? EnumName(type) : "default");
}

// At 320 dots per inch one dp is two pixels, so 100 pixels give 50.
float ADManager::ConvertPixelsToDP(float pixels, float dotsPerInch) {
  return pixels / (dotsPerInch / kDpPerInch);
}

Task<bool> WatchRewardedAd(ADType type) {
  ADManager& ads = ADManager::Instance();
  // One advertisement pays one reward.
  if (ads.waitUntilRewardShow) co_return false;
  ads.ShowRewardAd(type);
  // RunRewardedAd lowers the flag after a failed load as well as after a show, so both end this
  // wait. The result is read only then, since ShowRewardAd has just reset it.
  co_await Until([&ads] { return !ads.waitUntilRewardShow; });
  co_return ads.onRewardComplete;
}

void ADManager::ShowRewardAd(ADType type) {
  if (std::exchange(waitUntilRewardShow, true)) return;
  onRewardComplete = false;
  StartRoutine(RunRewardedAd(type));
}

void ADManager::RequestRewardBasedVideo(ADType type) { StartRoutine(LoadRewardedAd(GetAdmobID(type))); }

Routine ADManager::LoadRewardedAd(std::string unit) {
  if (loadedUnits.contains(unit)) {
    co_await RealSeconds(kPreloadedWaitSeconds);
    co_return;
  }
  const bool loaded = co_await Services().ads->Load(unit);
  // The caller gets no result from this routine. It learns of a failure by not finding the unit in
  // loadedUnits.
  if (!loaded) co_return LogAdFailure("HandleRewardBasedVideoFailedToLoad");
  LogAdEvent("HandleRewardBasedVideoLoaded");
  loadedUnits.insert(unit);
}

Routine ADManager::RunRewardedAd(ADType type) {
  const std::string unit = GetAdmobID(type);
  Game().ShowLoading();
  // Stays Failed when nothing could be loaded, so the player gets the same notice as for a failed
  // show. Closed brings neither notice nor reward.
  AdOutcome outcome = AdOutcome::Failed;
  co_await LoadRewardedAd(unit);
  // Erasing both tests for a loaded advertisement and uses it up, so the next request for this
  // unit has to load again.
  if (loadedUnits.erase(unit) > 0) {
    LogAdEvent("HandleRewardBasedVideoOpened");
    outcome = co_await ShowWithoutMusic(unit, AdFormat::Rewarded);
    if (outcome == AdOutcome::Earned)
      LogAdEvent("HandleRewardBasedVideoRewarded", " for 1 " + EnumName(type));
    LogAdEvent("HandleRewardBasedVideoClosed");
  }
  Game().HideLoading();

  // Nothing suspends between these two assignments, so a routine waiting for the first flag cannot
  // resume and read an old result.
  waitUntilRewardShow = false;
  onRewardComplete = outcome == AdOutcome::Earned;
  if (onRewardComplete) RewardAdedSucess();
  if (outcome == AdOutcome::Failed) ShowNotice(Caption("caption193"));
  SendGameEvent(GameEventType::UpdateLobbyUI);
}

void ADManager::HandleRewardBasedVideoStarted() const { LogAdEvent("HandleRewardBasedVideoStarted"); }

void ADManager::HandleRewardBasedVideoLeftApplication() {
  LogAdEvent("HandleRewardBasedVideoLeftApplication");
  RewardAdedClose();
}

void ADManager::RewardAdedSucess() {
  FirebaseManager::SendFireBaseLog(EnumName(E_LogEventName::watch_ad_daily), 0, 0, true, 0, 1,
                                   DateAndTime(TimeUtils::NOW()));
  FirebaseManager::SendFireBaseLog(EnumName(E_LogEventName::watch_ad_stage), Player().CurrentStage(), 0,
                                   false, 0, 1);
  QuestManager::Instance().UpdateDailyQuestData(E_DailyQuestType::WatchAd, 1);
}

void ADManager::StartCommonReward(ADType type, E_ItemType rewardType, int rewardCount, Callback onFinished) {
  StartRoutine(RunCommonReward(type, rewardType, rewardCount, std::move(onFinished)));
}

Routine ADManager::RunCommonReward(ADType type, E_ItemType rewardType, int rewardCount, Callback onFinished) {
  bool earned = true;
  if (type != ADType::None) earned = co_await WatchRewardedAd(type);
  // Null when the reward was not earned or the popup did not load. No popup can then run
  // onFinished, so it is called here.
  auto* popup =
      earned ? LoadPopup<KXPopupCommonReward>(E_PopupPrefab::QF_4001_1_Popup_CommonReward) : nullptr;
  if (popup)
    popup->InitPopup(rewardType, rewardCount, onFinished);
  else
    Call(onFinished);
}

Routine ADManager::LoadInterstitial() {
  for (bool firstTry = true;; firstTry = false) {
    interstitialLoaded = co_await Services().ads->Load(kInterstitialUnit);
    if (interstitialLoaded) co_return;
    // The loop tries again every ten seconds until a load succeeds; only the first failure is
    // logged, to keep the log short.
    if (firstTry) LogAdFailure("HandleFailedToReceiveAd");
    SendGameEvent(GameEventType::UpdateLobbyUI);
    co_await RealSeconds(kReloadSeconds);
  }
}

bool ADManager::ShowInterstitial(bool isForced) {
  if (!interstitialLoaded || waitUntilRewardShow || Player().GetRemoveAdState()) return false;
  const int firstStage =
      GameServiceManager::RemoteInt(&VersionCheck::Interstitial_Start_Stage, kFirstInterstitialStage);
  // Forcing skips this rule alone, not the ones above. With a first stage of 10, a player whose
  // last stage is 9 sees an interstitial only when it is forced.
  if (!isForced && Player().LastStage() < firstStage) return false;
  // Cleared before the routine starts, so a second call in the same frame is already refused.
  interstitialLoaded = IsInterstitialEnd = false;
  StartRoutine(RunInterstitial());
  return true;
}

Routine ADManager::RunInterstitial() {
  co_await EndOfFrame();
  // The outcome is not looked at: after a failure too, the interstitial counts as ended and the
  // next one is loaded.
  co_await ShowWithoutMusic(kInterstitialUnit, AdFormat::Interstitial);
  LogAdEvent("HandleAdClosed");
  IsInterstitialEnd = true;
  StartRoutine(LoadInterstitial());
  SendGameEvent(GameEventType::UpdateLobbyUI);
}

void ADManager::RequestBanner() {
  if (banner != BannerState::None || Player().GetRemoveAdState()) return;
  // Held by reference, so the reset below clears the player's own record. Once the waiting time
  // has passed the record is empty, and later calls skip the test.
  auto& prologueEnd = Player().isFirstAccount;
  if (prologueEnd && Time::Real() - *prologueEnd <= TableManager::GetAdsTableData(E_AdsType::bannerwaittime))
    return;
  prologueEnd.reset();
  // A failure leaves the state at None, so a later request may try again.
  if (!Services().ads->CreateBanner()) return LogAdFailure("HandleFailedToReceiveBannerAd");
  banner = BannerState::Shown;
}

void ADManager::RemoveBannerAd() {
  if (banner != BannerState::Shown) return;
  banner = BannerState::Removed;
  Services().ads->DestroyBanner();
  LogAdEvent("HandleBannerAdClosed");
}

void ADManager::SetBannerVisible(bool visible) { Services().ads->SetBannerVisible(visible); }

}  // namespace palvoro
