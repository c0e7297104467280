// Start-up, the rating and consent questions, the store page and sharing.
#include "services/game_service_manager.h"

#include <algorithm>

#include "core/game_log.h"
#include "core/pages.h"
#include "core/popup/popup_manager.h"
#include "core/tables/caption_table.h"
#include "core/tables/tuning_tables.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "player/user_data_manager.h"
#include "services/ads/ad_manager.h"
#include "services/popups/question_popups.h"

namespace palvoro {

void GameServiceManager::Init() {
  Init_SocialAPI();
  Init_NotificationManager();
  StartFetchRemoteConfig();
  // GetOrAdd keeps a manager that is already on the node, so a second Init adds no other.
  GetNode().GetOrAdd<ADManager>();
}

bool GameServiceManager::CheckService_AskRating(int stage) {
  // ParseInt gives an optional, so an entry that is no number equals no stage and is simply passed
  // over.
  const auto isThisStage = [&](const std::string& entry) { return ParseInt(entry) == stage; };
  if (Player().IsAppRating() || std::ranges::none_of(DT_KX_Constraints::rateNotiTiming(), isThisStage))
    return false;

  constexpr auto kPopup = E_PopupPrefab::QF_4023_0_Popup_Evaluate;
  if (auto* question = LoadPopup<QFPopupEvaluate>(kPopup))
    question->onClickYes = ACTION(*this, RequestStoreReview);
  else
    QFLogError("팝업 없음! : " + EnumName(kPopup));
  return true;
}

bool GameServiceManager::CheckService_AskPush(int stage) {
  // Rating goes first: at a stage that calls for both questions, only the rating is asked for and
  // this push question is not opened.
  if (CheckService_AskRating(stage)) return true;
  if (stage != DT_KX_Constraints::GetConstraints(Constraints::push_noti_timing)) return false;
  LoadPopup(E_PopupPrefab::QF_4004_0_Popup_Ask_Push);
  SendGameEvent(GameEventType::EnterInit, stage);
  return true;
}

void GameServiceManager::RequestStoreReview() {
  // Noted before the page opens, because nothing comes back from the store to tell whether the
  // player really rated.
  Player().UseAppRating();
  GoStore();
}

void GameServiceManager::GoStore() { OpenConfiguredPage(Device().settings.storePageUrl); }

// A desktop has no share sheet: the picture opens in the player's viewer, and words go into a new mail.
bool GameServiceManager::SendScreenShot(const platform::Image& picture) {
  // The name is fixed, so each shared picture overwrites the last and the cache does not fill up
  // with them.
  const auto file = Device().paths.cache / "shared img.png";
  // The viewer is asked only once the file has been written.
  const bool shared =
      platform::WriteFile(file, platform::EncodePng(picture)) && Device().desktop->OpenFile(file);
  if (!shared) QFLogError("The picture could not be shared.");
  return shared;
}

void GameServiceManager::SendInvitation() {
  // The words must be encoded: a bare "&" in the caption would end the body and begin another
  // field of the mail address.
  Device().desktop->OpenAddress("mailto:?body=" + platform::EncodeUrlPart(Caption("caption088")));
}

}  // namespace palvoro
