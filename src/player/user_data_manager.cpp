// Loading and saving the current record, and changing it for another language's.
#include "player/user_data_manager.h"

#include "core/common.h"
#include "core/game_log.h"
#include "core/tables/table_manager.h"
#include "core/time/time_utils.h"
#include "engine/runtime.h"
#include "engine/scene/singleton.h"
#include "meta/quests/quest_manager.h"
#include "platform/device.h"
#include "platform/log.h"
#include "play/result/result_rules.h"
#include "player/records/record_rules.h"
#include "player/storage/cloud_copy.h"
#include "player/storage/save_text.h"
#include "services/cloud/firebase_manager.h"

namespace palvoro {
namespace {

// The stored container with this record put in, as a save text.
std::string SaveTextWith(const UserData& record) {
  StoredContainer stored = ReadStoredContainer();
  if (stored.json.empty()) LogDebug("새로운 유저 데이터");
  TotalUserData& container = Ensure(stored.container);
  container.info[record.nickname] = record;
  return EncodeSaveText(ToJson(container));
}

}  // namespace

UserDataManager& UserDataManager::Instance() { return PerRun<UserDataManager>(); }

const UserData& UserDataManager::Read() const {
  static const UserData kBlank;
  return userData ? *userData : kBlank;
}

UserData& UserDataManager::Edit() { return CheckUserData() ? *userData : scrap; }

bool UserDataManager::CheckUserData() const {
  if (!userData) QFLogError("유저 정보가 없습니다.");
  return userData.has_value();
}

void UserDataManager::Init() {
  const StoredContainer stored = ReadMigratedContainer();
  if (!stored.json.empty() && !stored.container)
    LogError("UserDataManager error : the save is not a container of records");
  // Asked only now, since a migration may have chosen the language.
  if (!TakeUpRecord(stored)) {
    CreateUserData(EnumName(PuzzleLanguage()));
    QuestManager::Instance().UpdateQuestData(E_QuestType::ContinuityGame, 1);
  }
  AddDailyLaunchCount();
  SetAdLaunchRate(AddClamped(AdLaunchRate(), 1));
}

void UserDataManager::AddDailyLaunchCount() {
  UserData& record = Edit();
  if (const DateTime now = TimeUtils::NOW(); now.Day() != record.recentPlayTime.Day()) {
    record.recentPlayTime = now;
    record.dailyLaunchCount = 0;
  }
  record.dailyLaunchCount = AddClamped(record.dailyLaunchCount, 1);
}

void UserDataManager::CreateUserData(const std::string& languageName) {
  const DateTime now = TimeUtils::NOW();
  MakeCurrent({.buildVersion = QFCommon::AOS_GAME_VERSION,
               .version = QFCommon::USER_DATA_VERSION,
               .firstStartTime = now,
               .recentPlayTime = now,
               .endTime = now,
               .curStage = 1,
               .lastStage = 1,
               .dailyRewardNum = 1,
               .remainSecond = TableManager::GetAdsTableData(E_Constraint::bone_time)},
              languageName);
  SaveUserData();
}

bool UserDataManager::TakeUpRecord(const StoredContainer& stored) {
  const std::string name = EnumName(PuzzleLanguage());
  const UserData* record = stored.container ? stored.container->info.Find(name) : nullptr;
  if (record) MakeCurrent(*record, name);
  return record != nullptr;
}

void UserDataManager::MakeCurrent(UserData record, const std::string& languageName) {
  record.nickname = languageName;
  userData = std::move(record);
  bpLv = 0;
  FindUserDataRestore();
}

void UserDataManager::FindUserDataRestore() {
  if (!CheckUserData()) return;
  // There is no stage 0 to play, which is what a damaged stage number reads as.
  if (userData->lastStage < 1) userData->lastStage = std::max<int>(userData->curStage, 1);
  if (userData->curStage == 0) userData->curStage = userData->lastStage;
  CheckQuestDataAllSet();
  if (!userData->skinDataList) SetSkinData();
  // A game that ended between a stage's clear and its result left the next stage closed and the awards
  // unpaid. Gold is kept in the shared record, which is saved at once: so is this one then, or the next start
  // would pay again.
  const auto together = SavingTogether();
  if (PayInterruptedFirstClear()) SaveUserData();
}

platform::Preferences::Batch UserDataManager::SavingTogether() {
  return platform::Preferences::Batch(*Device().preferences);
}

void UserDataManager::SaveUserData() {
  if (!CheckUserData()) return;
  const std::string text = SaveTextWith(*userData);
  {
    const auto together = SavingTogether();
    WriteStoredContainer(text);
    Shared().SaveSharedData();
  }
  if (CloudCopiesWanted()) SaveUserDatabyFB(text);
}

bool UserDataManager::StoreCurrentRecord() {
  return !userData || WriteStoredContainer(SaveTextWith(*userData));
}

void UserDataManager::SaveUserDatabyFB(const std::string& text) {
  FirebaseManager::GetUserProvicerData();
  if (userData)
    UploadCloudCopy(QFCommon::USER_DATA_VERSION_STR, text);
  else
    LogError("USERDATA CHECK FAIL IN SAVEUSERDATABYFB!!!!");
}

void UserDataManager::OnApplicationQuit() {
  Edit().endTime = TimeUtils::NOW();
  SaveUserData();
}

bool UserDataManager::LoadOtherPuzzleLanguageData(E_PuzzleLanguage language) {
  const bool playable = language > E_PuzzleLanguage::None && language < E_PuzzleLanguage::Last;
  if (!playable || !userData || !StoreCurrentRecord()) {
    LogError("UserDataManager error : the puzzle language cannot be changed to " + EnumName(language));
    return false;
  }
  Shared().SetPuzzleLanguage(language);
  SaveUserData();
  return true;
}

void UserDataManager::FollowPuzzleLanguage() {
  const std::string name = EnumName(PuzzleLanguage());
  if (!userData || userData->nickname == name) return;
  StoreCurrentRecord();
  if (!TakeUpRecord(ReadStoredContainer())) {
    // What was played before any language was chosen goes to the first that has no progress of its own.
    if (userData->nickname == EnumName(E_PuzzleLanguage::None))
      userData->nickname = name;
    else
      CreateUserData(name);
  }
  UpdateBpData();
}

}  // namespace palvoro
