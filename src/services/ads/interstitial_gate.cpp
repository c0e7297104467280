// The pause between interstitials, and the app events that say where in the game an advertisement was seen.
#include "core/tables/table_manager.h"
#include "engine/runtime.h"
#include "platform/log.h"
#include "play/result/game_result.h"
#include "play/screen/game_scene.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "services/ads/ad_manager.h"
#include "services/ads/popup_free_coin.h"
#include "services/social/facebook_manager.h"

namespace palvoro {
namespace {

struct Gate {
  // Empty until the first interstitial of the run, which therefore has no pause to wait out.
  std::optional<double> LastViewInterstitialTime;
};

}  // namespace

bool QFPopupFreeCoin::ShowInterstitial(E_InterstitialType occasion, const std::string& result,
                                       bool isForced) {
  auto& lastShown = PerRun<Gate>().LastViewInterstitialTime;
  const int pause = TableManager::GetAdsTableData(E_Constraint::LastViewInterstitialTime);
  // If the table gives 60, then 59 seconds after the last one the request is refused, and at 60 it
  // passes. isForced does not shorten the pause.
  if (lastShown && Time::Real() - *lastShown < pause) return false;
  if (!ADManager::Instance().ShowInterstitial(isForced)) return false;
  // Stamped only after one has started, so a refused request does not begin the pause anew.
  lastShown = Time::Real();

  using enum E_InterstitialType;
  constexpr auto kEvent = E_FBLogCustomEventName::i_ad_interstitial;
  LogDebug(fmt::format("Interstitial for {} {}", EnumName(occasion), result));
  // The app can regain focus outside a stage, so that occasion has the scene checked before any
  // stage details are added. A game result goes without the check.
  if (occasion == ApplicationFocus || occasion == scene_name_gameresult)
    SendFacebookStageLog(kEvent, occasion == ApplicationFocus, EnumName(occasion));
  else
    FacebookManager::SendFaceBookLog(kEvent, EnumName(occasion));
  return true;
}

void QFPopupFreeCoin::SendFacebookStageLog(E_FBLogCustomEventName event, bool findIsStage,
                                           const std::string& eventName, const std::string& addOption) {
  if (findIsStage && !QFGameScene::isGameScene() && !QFGameResult::isGameResultScene())
    return FacebookManager::SendFaceBookLog(event, eventName, "", "", addOption);
  if (Logic().DailyPuzzle())
    return FacebookManager::SendFaceBookLog(event, eventName, QFGameScene::GameStartType(), "", addOption);

  // The third option has room for one text. At stage 12, "Popup_Shop" alone sends "level_12"
  // there, while "Popup_Shop" with "Coin 40" sends "Coin 40" instead. With no event name, the
  // added option moves up to the first place.
  const bool hasBoth = !eventName.empty() && !addOption.empty();
  FacebookManager::SendFaceBookLog(event, eventName.empty() ? addOption : eventName,
                                   QFGameScene::GameStartType(),
                                   hasBoth ? addOption : fmt::format("level_{}", Player().CurrentStage()),
                                   QFGameScene::GameStageTownIndex());
}

void QFPopupFreeCoin::LogAdReward(const std::string& popupName, const std::string& reward) {
  // On a normal stage the first event carries the level and the second the reward, so it takes
  // both to tell what was paid where.
  SendFacebookStageLog(E_FBLogCustomEventName::i_ad_reward, true, popupName);
  SendFacebookStageLog(E_FBLogCustomEventName::c_ad_reward, true, popupName, reward);
}

}  // namespace palvoro
