// The pets' bones and the balloon, which both come back after a wait.
#include <climits>

#include "core/tables/skin_table.h"
#include "core/tables/table_manager.h"
#include "core/time/time_utils.h"
#include "player/records/record_rules.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

// In whole seconds; negative once the wait is over.
int SecondsLeft(const DateTime& start, E_Constraint wait) {
  // Start plus wait minus now: with a wait of 600 seconds begun at 12:00, 12:04 gives 360 and
  // 12:11 gives -60.
  const double left = start.AddSeconds(TableManager::GetAdsTableData(wait)).SecondsSince(TimeUtils::NOW());
  // Converting a double outside the range of int is undefined, so the value is limited first.
  return static_cast<int>(std::clamp<double>(left, INT_MIN, INT_MAX));
}

}  // namespace

// The bone record is ensured before the pet becomes the current one, because CurrentPet returns
// null for a pet without it.
void UserDataManager::selectPetShopIdx(const SkinRow& pet) {
  EnsureBoneRecord(Edit(), pet.idx, pet.shop_idx);
  LogicManager::Instance().SetPetShopIdx(pet.shop_idx);
}

UserData::PetRewardData* UserDataManager::GetPetRewardData(int shopIdx) {
  return userData ? userData->petRewardDataDict.Find(shopIdx) : nullptr;
}

// Follows the shop index held by LogicManager, so the bone methods below switch to another pet as
// soon as that index changes.
UserData::PetRewardData* UserDataManager::CurrentPet() {
  return GetPetRewardData(LogicManager::Instance().curPetShopIdx);
}

int UserDataManager::HadBoneReward() {
  const auto* pet = CurrentPet();
  return pet ? pet->hadBoneReward : 0;
}

void UserDataManager::SetHadBoneReward(int bones) {
  auto* pet = CurrentPet();
  if (!pet) return;
  pet->hadBoneReward = bones;
  // Running out starts the wait. Setting zero again starts it anew.
  if (bones <= 0) pet->petRewardResetDate = TimeUtils::NOW();
}

int UserDataManager::AcquiredBoneReward() {
  const auto* pet = CurrentPet();
  return pet ? pet->acquiredBoneReward : 0;
}

void UserDataManager::SetAcquiredBoneReward(int bones) {
  if (auto* pet = CurrentPet()) pet->acquiredBoneReward = bones;
}

// A negative result leaves no time to show: -1 without a record, -2 when the current pet has no
// bone record, or the seconds since the wait ended.
int UserDataManager::RemainBoneTime() {
  if (!CheckUserData()) return -1;
  const auto* pet = CurrentPet();
  return pet ? getRemainTile(*pet) : -2;
}

// A pet without a reset date has nothing to wait for, so it counts as ready.
int UserDataManager::getRemainTile(const UserData::PetRewardData& pet) {
  return pet.petRewardResetDate ? SecondsLeft(*pet.petRewardResetDate, E_Constraint::petbonereward_reset_time)
                                : 0;
}

void UserDataManager::CheckPetBoneRewardResetTime() {
  if (!GetSkinData().contains(E_SkinState::Pet)) return;
  for (const SkinRow* row : DT_KX_Skin::GetSkinTableList(E_SkinState::Pet)) {
    auto* pet = GetPetRewardData(row->shop_idx);
    // Both conditions are needed: bones in hand are not topped up. The refill rebuilds the entry,
    // keeping the idx and setting the bones, while the acquired count and the reset date fall back
    // to their defaults.
    if (pet && pet->hadBoneReward <= 0 && getRemainTile(*pet) <= 0)
      *pet = {.idx = pet->idx, .hadBoneReward = kBonesPerRefill};
  }
}

// This date belongs to the user and times the balloon; each pet has a field of the same name for
// its bones.
void UserDataManager::ResetPetRewardUserTIme() { Edit().petRewardResetDate = TimeUtils::NOW(); }

void UserDataManager::CheckPetRewardResetTime() {
  const std::optional<DateTime>& start = Read().petRewardResetDate;
  // An empty date means that no balloon wait is running.
  if (start && SecondsLeft(*start, E_Constraint::balloon_reset_time) <= 0) Edit().petRewardResetDate.reset();
}

}  // namespace palvoro
