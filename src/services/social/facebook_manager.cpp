/*
 * Keeps the player's social account for the run and links the social service to the rest of the
 * game. Requests go out as service routines, which write their replies into the shared Account
 * record; the getters read that record and never wait. A login passes its access token on to
 * FirebaseManager, while the user's id and name come in through SetUserProvicerData. Changes to
 * the friend list are announced by an event.
 */
#include "services/social/facebook_manager.h"

#include "core/events/game_event_subject.h"
#include "core/popup/popup_manager.h"
#include "core/util/util.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/log.h"
#include "player/user_data_manager.h"
#include "services/cloud/firebase_manager.h"
#include "services/game_service_manager.h"
#include "services/providers.h"

namespace palvoro {
namespace {

struct Account {
  std::string userId;
  std::string displayName;
  std::string pictureUrl;
  // No value while the list is unknown, being fetched or could not be fetched; an empty list is a
  // real answer.
  std::optional<std::vector<std::string>> friends;
  bool askingForFriends = false;
  bool loggingIn = false;
};

Account& State() { return PerRun<Account>(); }

Routine LogIn(bool isLoad) {
  co_await Services().social->LogIn();
  // Cleared before the result is looked at, so that a login which was called off can be tried
  // again.
  State().loggingIn = false;
  // The service's LogIn returns no result; whether there is an access token decides.
  if (!FacebookManager::IsFBLoggedin()) co_return;
  // The list may belong to the account used before.
  State().friends.reset();
  FirebaseManager::StartCoLogin(Services().social->AccessToken(), isLoad);
  FacebookManager::UpdateUserPicture();
}

Routine FetchPicture() {
  const auto address = co_await Services().social->FetchPictureAddress();
  // A failed request keeps the address from the last one.
  if (!address) co_return;
  State().pictureUrl = *address;
  // At the start the address may arrive before the user id is set; it is then stored, but no
  // texture is asked for.
  if (!State().userId.empty())
    GameServiceManager::Instance().UpdateTextureProfile(GameEventType::UpdateProfileTexture, *address,
                                                        State().userId);
}

Routine FetchFriends() {
  auto friends = co_await Services().social->FetchFriends();
  State().friends = std::move(friends);
  // Must precede the event, or a listener that asks for the friends again would be turned away.
  // The event is sent after a failure too, with a list that has no value.
  State().askingForFriends = false;
  SendGameEvent(GameEventType::UpdateFriendList);
}

}  // namespace

void FacebookManager::InitFaceBook() {
  // LogIn calls this hook around its form, so it has to be set before the first login for time to
  // stop.
  Services().social->onHideGame = OnHideGame;
  UpdateUserPicture();
}

void FacebookManager::OnHideGame(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }

void FacebookManager::FBLogin(bool isLoad) {
  if (!Device().Reachable()) return LogInfo("Internet State : NotReachable");
  // The flag is set and tested in one step, so a second tap during a login starts nothing.
  if (!std::exchange(State().loggingIn, true)) StartServiceRoutine(LogIn(isLoad));
}

void FacebookManager::LogInOrOfferLink(bool isLoad) {
  if (Player().AlreadyFbConnected())
    FBLogin(isLoad);
  else
    LoadPopup(E_PopupPrefab::QF_4013_0_Popup_ConnectFB);
}

void FacebookManager::FBLogOut() { Services().social->LogOut(); }

bool FacebookManager::IsFBLoggedin() { return !Services().social->AccessToken().empty(); }

std::string FacebookManager::getFBId() { return State().userId; }

std::string FacebookManager::getDisplayname() { return State().displayName; }

void FacebookManager::SetUserProvicerData(const std::string& userId, const std::string& userName) {
  State().displayName = userName;
  // The name is refreshed on every call, but the preference is written only when the id has
  // changed.
  if (std::exchange(State().userId, userId) != userId)
    QFUtil::SetPlayerPrefs(E_PlayerPrefsKeys::CurrentUserID, userId);
}

std::string FacebookManager::GetDisplayPic() { return State().pictureUrl; }

void FacebookManager::UpdateUserPicture() { StartServiceRoutine(FetchPicture()); }

const std::optional<std::vector<std::string>>& FacebookManager::GetFriendList() { return State().friends; }

void FacebookManager::UpdateUserFriend() {
  // While a request is under way, further calls are dropped; its event serves those callers as
  // well.
  if (std::exchange(State().askingForFriends, true)) return;
  State().friends.reset();
  StartServiceRoutine(FetchFriends());
}

}  // namespace palvoro
