// Story mode's plays and chapters, and the groups of the stage map.
#include "core/events/game_event_subject.h"
#include "core/tables/stage_tables.h"
#include "core/time/time_utils.h"
#include "player/records/record_rules.h"
#include "player/user_data_manager.h"

namespace palvoro {
namespace {

// Keeps the daily story plays, each group's story stage and the planet entries in the current
// record. Using or adding a play goes through one helper, which also announces the change. The two
// stage maps share a rule by which a group's first write stores a fixed start value, and
// CheckSetStoryStage relies on it to open groups that have been reached.
constexpr int kStoryPlaysPerDay = 3;
constexpr int kFirstStoryStage = 1;
constexpr int kNoStoryStage = -1;

void ChangeStoryPlays(UserData& record, int change) {
  record.storyRemainCount = AddClamped(record.storyRemainCount, change);
  SendGameEvent(GameEventType::UpdateStoryRemainCount);
}

// A group's first entry is always `first`; only later ones take the value.
void SetOrStart(OrderedMap<int, int>& stages, int gidx, int value, int first) {
  // Must be asked before the next line, because operator[] adds the missing entry.
  const bool started = stages.contains(gidx);
  stages[gidx] = started ? value : first;
}

}  // namespace

void UserDataManager::AddRemainStoryCount() {
  if (CheckUserData()) ChangeStoryPlays(*userData, 1);
}

void UserDataManager::UseStoryCount() {
  if (CheckUserData()) ChangeStoryPlays(*userData, -1);
}

void UserDataManager::TryRefreshStoryRemainTime() {
  if (!CheckUserData()) return;
  if (const DateTime now = TimeUtils::NOW(); !userData->storyRefreshTime.IsSameDay(now)) {
    // Sets the count instead of adding to it, so unused plays don't carry over: 2 left yesterday
    // still gives 3 today.
    userData->storyRemainCount = kStoryPlaysPerDay;
    userData->storyRefreshTime = now;
  }
  SendGameEvent(GameEventType::UpdateStoryRemainCount);
}

void UserDataManager::SetCurStoryStage(int gidx, int stage, bool isSetStage) {
  const auto* row = DT_KX_Storymode::GetStageTableStageInfoData(gidx, stage);
  // Stage -1 may pass without a table row; any other stage lacking one changes nothing.
  if (!row && stage != kNoStoryStage) return;
  SetOrStart(GetAllCurrentStoryStage(), gidx, stage, kFirstStoryStage);
  if (isSetStage) Edit().lastSettedStoryStage = row ? row->idx : kNoStoryStage;
}

int UserDataManager::GetCurStoryStage(int gidx) {
  return GetAllCurrentStoryStage().FindOrAdd(gidx, kFirstStoryStage);
}
OrderedMap<int, int>& UserDataManager::GetAllCurrentStoryStage() { return Ensure(Edit().currentStoryStage); }

void UserDataManager::SetLastStoryStage(int gidx, int stage) {
  SetOrStart(Ensure(Edit().lastCheckStorystage), gidx, stage, kNoStoryStage);
}
int UserDataManager::GetLastStoryStage(int gidx) {
  return Ensure(Edit().lastCheckStorystage).FindOrAdd(gidx, kNoStoryStage);
}

void UserDataManager::CheckSetStoryStage() {
  for (const auto& [gidx, chapter] : DT_KX_Photostory::GetPhotoStoryTableDict()) {
    // The comparison is strict: a chapter with stage_idx 20 opens once LastStage() is 21.
    const bool reached = gidx <= DT_KX_Storymode::GetLastGroupIdx() && chapter->stage_idx < LastStage();
    // Without the contains check, a group already at stage 5 would be put back to 1.
    if (reached && !GetAllCurrentStoryStage().contains(gidx)) SetCurStoryStage(gidx, kFirstStoryStage, false);
  }
}

void UserDataManager::SetPlanetList(OrderedMap<int, UserData::Planet> planets) {
  Edit().planetList = std::move(planets);
}
UserData::Planet* UserDataManager::GetPlanet(int gidx) { return GetPlanetList().Find(gidx); }

void UserDataManager::SetPlanet_Start(int gidx) {
  // An entry that exists keeps its first start time.
  if (CheckUserData()) userData->planetList.FindOrAdd(gidx, {.startTime = TimeUtils::NOW()});
}

void UserDataManager::SetPlanet_Clear(int gidx) {
  if (!CheckUserData()) return;
  // Adds an entry if the planet was never started.
  UserData::Planet& planet = userData->planetList[gidx];
  // A default clearTime means not yet cleared, so repeated clears neither move the time nor set
  // isNew again.
  if (planet.clearTime != DateTime()) return;
  planet.clearTime = TimeUtils::NOW();
  planet.isNew = true;
  SendGameEvent(GameEventType::UpdatePlanetPassport);
}

int UserDataManager::GetPlanetNewCount() const {
  return static_cast<int>(
      std::ranges::count_if(Read().planetList, [](const auto& entry) { return entry.second.isNew; }));
}

}  // namespace palvoro
