// Signing in, and the cloud's copy of the save. One rule guards that copy: this device uploads only for the
// user whose progress it is known to hold.
#include "services/cloud/firebase_manager.h"

#include "core/events/game_event_subject.h"
#include "core/game/game_manager.h"
#include "core/popup/popup_manager.h"
#include "core/sound/play_sound.h"
#include "core/tables/caption_table.h"
#include "core/tables/tuning_tables.h"
#include "core/util/util.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/log.h"
#include "player/storage/cloud_copy.h"
#include "player/storage/save_text.h"
#include "player/user_data_manager.h"
#include "services/providers.h"
#include "services/social/facebook_manager.h"

namespace palvoro {
namespace {

// From before saves had versions. Nothing can be made of it.
constexpr int kObsoleteVersion = 0;

struct CloudProgress {
  int version;
  std::string json;  // empty when it is damaged
};

Cloud::Path NodeOf(const std::string& userId) { return {"USERS", "FACEBOOK", userId}; }

// Set from the start of a read until its save has been restored, so that it outlasts a failure or a kill.
std::string UnreadKey(const std::string& userId) { return "CloudUnread_" + userId; }

bool HoldsProgressOf(const std::string& userId) {
  const platform::Preferences& preferences = *Device().preferences;
  const auto lastUser = preferences.GetString(QFUtil::GetPlayerPrefKey(E_PlayerPrefsKeys::CurrentUserID));
  return lastUser.value_or(userId) == userId && !preferences.Has(UnreadKey(userId));
}

std::optional<CloudProgress> NewestProgress(const Cloud::Children& node) {
  for (const int version : {QFCommon::USER_DATA_VERSION, 9, 8, kObsoleteVersion}) {
    const auto found = node.find(version == kObsoleteVersion ? "Data" : VersionPrefix(version));
    if (found != node.end()) return CloudProgress{version, DecodeSaveText(found->second)};
  }
  return std::nullopt;
}

// Logs each change of the cloud's user.
void AuthStateChanged() {
  struct LastSeen {
    std::string userId;
  };
  const std::string current = Services().cloud->CurrentUser().value_or(CloudUser{}).id;
  const std::string previous = std::exchange(PerRun<LastSeen>().userId, current);
  if (current != previous) LogDebug(current.empty() ? "Signed out " + previous : "Signed in " + current);
}

// False, with nothing applied, when the progress in the node is damaged. That goes for an older version's
// copy too: the first upload would hide it for good.
bool UpdateChild(const Cloud::Children& node) {
  const auto progress = NewestProgress(node);
  const bool usable = progress && progress->version != kObsoleteVersion;
  if (usable && !ParseContainer(progress->json).intact) return false;

  if (const auto shared = node.find("SharedData"); shared != node.end())
    SharedDataManager::Instance().LoadJsonData(shared->second);
  if (!progress) return true;
  if (progress->version == QFCommon::USER_DATA_VERSION) return Player().LoadUserData(progress->json);
  if (!usable) LogWarning("The progress in the cloud is obsolete.");
  Player().AdaptUserData(progress->version, progress->json);
  return true;
}

void PayConnectReward() {
  PlaySound(E_SESound::SE_all_12);
  FirebaseManager::SendFireBaseLog(E_LogEventName::connect_fb, Player().LastStage());
  Player().AddItemType(E_ItemType::Gold, DT_KX_Constraints::GetConstraints(Constraints::connect_reward_gold),
                       false, true);
}

// Brings the user's save to this device, or tells the player why it could not.
Task<bool> LoadToDB(std::string userId) {
  Device().preferences->SetInt(UnreadKey(userId), 1);
  const Cloud::Path path = NodeOf(userId);
  const auto node = co_await Services().cloud->Read(path);
  if (!node) {
    LogWarning("LoadtoDB :: IsFaulted:True IsCanceledFalse");
    ShowNotice(Caption("cloud_unreachable"));
    co_return false;
  }
  if (node->empty()) {
    PayConnectReward();
  } else if (!UpdateChild(*node)) {
    LogError("The progress in the cloud is damaged, and was left as it is.");
    ShowNotice(Caption("cloud_save_damaged"));
    co_return false;
  }
  Device().preferences->Remove(UnreadKey(userId));
  co_return true;
}

Routine CoLogin(std::string accessToken, bool isDBLoad) {
  std::optional<CloudUploadHold> hold(std::in_place);
  Game().ShowLoading();
  const auto user = co_await Services().cloud->SignIn(accessToken);
  AuthStateChanged();
  const bool reads = user && (isDBLoad || !HoldsProgressOf(user->id));
  bool linked = user.has_value();
  if (!user) LogWarning("The cloud refused the sign-in.");
  if (reads) linked = co_await LoadToDB(user->id);
  hold.reset();
  Game().HideLoading();

  if (linked) {
    FacebookManager::SetUserProvicerData(user->id, user->displayName);
    Player().SetAlreadyFbConnected(true);
    LogDebug(fmt::format("Signed in as {} ({})", user->displayName, user->id));
  } else {
    // Nothing would be backed up, so the screens must not say "signed in".
    FacebookManager::FBLogOut();
  }
  // Now that it is linked the save goes up, progress and all: the cloud must not hold less than the player
  // has, be it a restored save, a first link's own or the play since the last login.
  if (linked) Player().SaveUserData();
  if (linked && reads) SendGameEvent(GameEventType::UpdateLobbyUI);
  SendGameEvent(GameEventType::UpdateFBStateUI);
}

Routine CoLogout() {
  Game().ShowLoading();
  co_await Until([] { return !FacebookManager::IsFBLoggedin(); });
  Game().HideLoading();
  SendGameEvent(GameEventType::UpdateFBStateUI);
}

Routine Upload(Cloud::Path path, std::string text) {
  const bool arrived = co_await Services().cloud->Write(path, text);
  LogDebug(fmt::format("SavetoDB : IsCompleted:true IsCanceled:false IsFaulted:{}", !arrived));
}

}  // namespace

// A game that was killed in the middle of a sign-in has a login that uploads nothing.
void FirebaseManager::EarlyInit() {
  const auto user = Services().cloud->CurrentUser();
  if (user && !HoldsProgressOf(user->id)) FacebookManager::FBLogOut();
}

void FirebaseManager::StartCoLogin(const std::string& accessToken, bool isDBLoad) {
  if (!accessToken.empty()) StartServiceRoutine(CoLogin(accessToken, isDBLoad));
}

void FirebaseManager::SignOut() { StartServiceRoutine(CoLogout()); }

void FirebaseManager::GetUserProvicerData() {
  AuthStateChanged();
  const auto user = Services().cloud->CurrentUser();
  if (user && HoldsProgressOf(user->id)) FacebookManager::SetUserProvicerData(user->id, user->displayName);
}

void FirebaseManager::SaveToDB(const std::string& text, const std::string& userId, const std::string& child) {
  if (FacebookManager::getFBId().empty() || !HoldsProgressOf(userId)) return;
  Cloud::Path path = NodeOf(userId);
  path.push_back(child);
  StartServiceRoutine(Upload(std::move(path), text));
}

}  // namespace palvoro
