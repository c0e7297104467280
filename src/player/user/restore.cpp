// Taking over a container that comes from elsewhere: from the cloud, or from an older version of the game.
#include "core/common.h"
#include "core/game/game_manager.h"
#include "core/game/language.h"
#include "core/popup/popup_manager.h"
#include "core/tables/caption_table.h"
#include "core/util/util.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/log.h"
#include "player/storage/cloud_copy.h"
#include "player/storage/migration.h"
#include "player/storage/save_text.h"
#include "player/user_data_manager.h"
#include "services/ads/ad_manager.h"

namespace palvoro {
namespace {

// Stores these records in place of the device's own; languages that are not among them stay.
void StoreRecords(const TotalUserData& incoming) {
  StoredContainer stored = ReadStoredContainer();
  const bool keep = stored.container && stored.version == QFCommon::USER_DATA_VERSION;
  TotalUserData container = keep ? std::move(*stored.container) : TotalUserData{};
  for (const auto& [name, record] : incoming.info) container.info[name] = record;
  WriteStoredContainer(EncodeSaveText(ToJson(container)));
}

// Version 8 had one record, filed under the user's id, which also held what is now shared. It was English.
bool SplitVersion8Record(TotalUserData& container, bool adoptShared) {
  const std::string userId = QFUtil::GetPlayerPrefs_String(E_PlayerPrefsKeys::CurrentUserID, "Player");
  if (!container.info.contains(userId)) return false;
  UserData record = std::move(container.info[userId]);
  container.info.erase(userId);
  if (adoptShared) SharedDataManager::Instance().GetSharedDataInUserData(record);
  record.nickname = EnumName(E_PuzzleLanguage::English);
  container.info[record.nickname] = record;
  return true;
}

}  // namespace

StoredContainer UserDataManager::ReadMigratedContainer() {
  StoredContainer stored = ReadStoredContainer();
  const bool outdated = stored.version != 0 && stored.version != QFCommon::USER_DATA_VERSION;
  return outdated && AdaptUserData(stored.version, stored.json) ? ReadStoredContainer() : stored;
}

std::string UserDataManager::FindRecentVersionData(bool repair) {
  return (repair ? ReadMigratedContainer() : ReadStoredContainer()).json;
}

bool UserDataManager::LoadUserData(const std::string& json) {
  const auto [incoming, intact] = ParseContainer(json);
  if (!intact) {
    KeepBackup("CloudTotalUserData", json);
    PopupManager::Instance().LoadPopup_OneButton("", Caption("cloud_save_damaged"), "OK");
    return false;
  }
  {
    const CloudUploadHold hold;
    TotalUserData byNickname;
    for (const auto& [name, record] : incoming->info)
      byNickname.info[record.nickname.empty() ? name : record.nickname] = record;
    StoreCurrentRecord();
    StoreRecords(byNickname);
    TakeUpRecord(ReadStoredContainer());
  }
  SaveUserData();
  UpdateBpData();
  if (ADManager::Exists()) ADManager::Instance().RemoveBannerAd();
  Game().reloadTitle = true;
  Game().StartTitleScene();
  return true;
}

bool UserDataManager::AdaptUserData(int version, const std::string& json) {
  LogWarning(fmt::format("Adapt User Data {} to {}", version, QFCommon::USER_DATA_VERSION));
  if (version != 8 && version != 9) return false;
  auto [container, intact] = ParseContainer(json);
  // The device's own save is migrated before a record is loaded. A cloud copy would replace sound progress.
  const bool fromCloud = userData.has_value();
  if (fromCloud && !intact) KeepBackup("CloudTotalUserData", json);
  if (!container || (fromCloud && !intact)) {
    LogError(fmt::format("The save of version {} is damaged and cannot be migrated", version));
    return false;
  }
  // Version 8 had no shared record. One that is in use on this device is newer than any such save left here.
  const bool adoptShared = version == 8 && (fromCloud || !Shared().HasSelectedLanguage());
  {
    const CloudUploadHold hold;
    StoreCurrentRecord();
    if (version == 8 && !SplitVersion8Record(*container, adoptShared)) return false;
    SharedSkinToLocalData(*container);
    SetStageStar(*container);
    GetSkinAdated(*container);
    StoreRecords(*container);
    TakeUpRecord(ReadStoredContainer());
    if (adoptShared && LanguageOfLocale(Device().locale) == E_Language::KR)
      LoadOtherPuzzleLanguageData(E_PuzzleLanguage::Korean);
  }
  if (userData) SaveUserData();
  Game().StartTitleScene();
  Game().SecondInit();
  return true;
}

}  // namespace palvoro
