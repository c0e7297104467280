// The player's progress in one puzzle language, and the container in which all languages are saved together.
// The fields' names and order, misspellings included, are the save format. Those marked "version 8" have
// since moved to SharedData and are only read when an old save is migrated.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/d_int32.h"
#include "core/data/ordered_map.h"
#include "core/data/record.h"
#include "core/tables/daily_quest_data.h"
#include "core/time/date_time.h"
#include "player/player_enums.h"
#include "puzzle/stage/stage.h"

namespace palvoro {

struct UserData {
  // A group of the stage map.
  struct Planet {
    RECORD;
    DateTime FIELD(startTime);
    DateTime FIELD(clearTime);  // the minimum date until it is cleared
    bool FIELD(isNew);          // cleared and not yet seen
  };

  // A limited offer.
  struct LimitItem {
    RECORD;
    int FIELD(limitItemIdx);
    DateTime FIELD(startTime);
    DateTime FIELD(clearTime);  // when it closes
    int FIELD(limitedProductOpenCount);
  };

  struct AdRate {
    RECORD;
    int FIELD(launchCount);
    int FIELD(stageStartCount);
    int FIELD(optionCount);
  };

  struct CurrentStageSlots {
    RECORD;
    int FIELD(idx);
    bool FIELD(opened);
  };

  struct RecievedGold {
    RECORD;
    int FIELD(idx);
    bool FIELD(receivedGold);
  };

  struct SkinData {
    RECORD;
    E_SkinState FIELD(skinState);
    bool FIELD(isSelect);
    int FIELD(idx);      // within its kind
    int FIELD(shopIdx);  // 1000s for Devoz, 2000s for Zuzuvu, 3000s for pets
  };

  struct PetRewardData {
    RECORD;
    int FIELD(idx);
    std::optional<DateTime> FIELD(petRewardResetDate);  // when the wait for new bones began
    int FIELD(hadBoneReward);                           // bones left to collect
    int FIELD(acquiredBoneReward);                      // bones collected and not yet spent
  };

  struct StageClearTime {
    RECORD;
    int FIELD(stage);
    std::string FIELD(day);
    std::string FIELD(month);
    std::string FIELD(year);
  };

  // A day of the daily-puzzle calendar.
  struct DailyStage {
    RECORD;
    bool FIELD(isSelected);
    std::vector<E_DailyPuzzleDifficulty> FIELD(clearedList);
    std::vector<E_DailyPuzzleDifficulty> FIELD(difficultyUnLockedList);
    int FIELD(year);
    int FIELD(month);
    int FIELD(day);
    bool FIELD(receiveReward);
  };

  struct QuestDatas {
    RECORD;
    int FIELD(gidx);
    int FIELD(curOrderidx, 1);
    int FIELD(curValue);
    // ContinuityGame keeps the last day played here, and DailyQuest the day of the last daily reset.
    int FIELD(lastDay);
    int FIELD(lastMonth);
    int FIELD(lastYear);
    bool FIELD(allClear);
  };

  struct StageTileHintData {
    RECORD;
    int FIELD(hint_x);
    int FIELD(hint_y);
  };

  using DailyQuest = DataTable::Quest::QuestDataTable::DailyQuestData;
  using Skins = OrderedMap<E_SkinState, std::vector<SkinData>>;
  using Quests = OrderedMap<E_QuestType, QuestDatas>;
  using Purchases = OrderedMap<int, std::vector<int>>;  // product indices by shop tab
  using ShareGifts = OrderedMap<std::string, bool>;     // keyed "stage12"
  // Lists by stage number; the daily puzzle's is -1.
  template <class T>
  using PerStage = OrderedMap<int, std::vector<T>>;

  RECORD;
  std::string FIELD(nickname);  // the language's name, which is the record's key in the container
  std::string FIELD(buildVersion);
  int FIELD(version);
  DateTime FIELD(firstStartTime);
  DateTime FIELD(recentPlayTime);  // the day that dailyLaunchCount counts
  DateTime FIELD(endTime);         // the last quit, pause or loss of focus
  DateTime FIELD(agreeTime);       // version 8
  int FIELD(dailyLaunchCount);
  D_Int32 FIELD(curStage);
  D_Int32 FIELD(lastStage);
  D_Int32 FIELD(totalBrillancePoint);
  D_Int32 FIELD(gold);         // version 8
  D_Int32 FIELD(magniHint);    // version 8
  D_Int32 FIELD(shuffleHint);  // version 8
  D_Int32 FIELD(lightHint);    // version 8
  D_Int32 FIELD(dailyStar);
  int FIELD(dailyRewardNum);
  bool FIELD(dailyPuzzleComplete);
  int FIELD(dailyPuzzleClearCount);
  int FIELD(dailyPuzzleBarCount);
  int FIELD(dailyPuzzleStar_New);
  int FIELD(dailyPuzzleStar);
  DateTime FIELD(dailyRewardRecievedTime);
  int FIELD(curSeasonTime);
  bool FIELD(isTutorialEnd);
  bool FIELD(isInGameTutorialEnd);
  OrderedMap<int, Planet> FIELD(planetList);
  std::vector<int> FIELD(clearStageList);
  std::vector<int> FIELD(clearAchievementList);
  std::vector<int> FIELD(clearTutorialList);
  LimitItem FIELD(limitItem);
  std::vector<LimitItem> FIELD(limitedItems);
  AdRate FIELD(adRate);
  bool FIELD(removedAds);               // version 8
  bool FIELD(alreadyFbConnected);       // version 8
  bool FIELD(pushOn);                   // version 8
  int FIELD(appRating);                 // version 8
  ShareGifts FIELD(receivedShareGift);  // version 8
  bool FIELD(receivedShootShareGift);
  OrderedMap<std::string, DateTime> FIELD(receivedSubscribeExpireList);
  OrderedMap<std::string, std::vector<DateTime>> FIELD(receivedSubscribeItemList);
  PerStage<std::string> FIELD(correctAnswerList);
  PerStage<CurrentStageSlots> FIELD(openedStageSlotList);
  PerStage<RecievedGold> FIELD(receivedGoldList);
  PerStage<std::string> FIELD(bonusWordList);
  PerStage<std::string> FIELD(savedBonusWordList);
  OrderedMap<int, D_Int32> FIELD(totalComboCount);
  OrderedMap<int, D_Int32> FIELD(stageClearBP);
  OrderedMap<E_SkinSpine, std::string> FIELD(skinNameList);
  std::optional<Skins> FIELD(skinDataList);  // a record without any gets the default skins when it is loaded
  OrderedMap<std::string, DailyStage> FIELD(clearedDailyStagesList);  // keyed "20260307"
  std::string FIELD(lastPlayedDailyStage);
  OrderedMap<E_SkinState, OrderedMap<int, int>> FIELD(adSkinDict);  // advertisements watched, by skin
  std::vector<int> FIELD(dailyStageRewardDict);
  OrderedMap<E_Alarm, bool> FIELD(alarmDataDict);
  Quests FIELD(questDataDict);
  OrderedMap<int, PetRewardData> FIELD(petRewardDataDict);  // by the pet's shop index
  std::optional<DailyQuest> FIELD(todayQuest);
  bool FIELD(dailyQuestClear);
  int FIELD(bonusWordCount);
  int FIELD(lastAlarmStage);
  int FIELD(dailyPuzzleRewardGroudIdx);
  int FIELD(shopAdRewardCount);
  int FIELD(currentDailyQuestType);
  std::optional<DateTime> FIELD(petRewardResetDate);  // when the wait for the pet's balloon began
  int FIELD(petRewardShowCount);
  int FIELD(curMonth);
  int FIELD(curDailyPuzzlePlayingDay);
  std::vector<Stage> FIELD(curDailyPuzzleStageList);
  OrderedMap<std::string, std::vector<Stage>> FIELD(savedDailyPuzzleStageDict);  // keyed "20260307Easy"
  std::vector<int> FIELD(goldOpenStageList);
  bool FIELD(firstMainGameTuto);
  OrderedMap<int, int> FIELD(coinStageWordIdx);  // -1 once the coin is taken
  Purchases FIELD(purchasedIAPItems);            // version 8
  PerStage<StageTileHintData> FIELD(stageHintSavedDict);
  int FIELD(curThemeIdx);
  std::vector<StageClearTime> FIELD(stageClearTimeList);
  int FIELD(remainSecond);
  bool FIELD(isAppRating);  // version 8
  bool FIELD(showDictionaryAD);
  float FIELD(showDictionaryResetTime);  // in real seconds since the game started
  bool FIELD(isPrevAdRemove);
  bool FIELD(isVibeOn, true);  // version 8
  std::vector<ADTypeList> FIELD(prevSpot);
  int FIELD(spotUpCount);
  int FIELD(comboStar);  // the sum of stageComboStar
  OrderedMap<int, int> FIELD(stageComboStar);
  std::vector<int> FIELD(missionClearStage);
  int FIELD(storyRemainCount, 3);
  DateTime FIELD(storyRefreshTime);
  std::optional<OrderedMap<int, int>> FIELD(currentStoryStage);
  std::optional<OrderedMap<int, int>> FIELD(lastCheckStorystage);
  int FIELD(lastSettedStoryStage, -1);
};

struct TotalUserData {
  RECORD;
  // By language name. "None" is the record made before the first language was chosen.
  OrderedMap<std::string, UserData> FIELD(info);
};

// The parts of a record that change with every word found. It is never saved.
struct UserDataOftenUse {
  UserData::PerStage<std::string> correctAnswerList;
  UserData::PerStage<UserData::CurrentStageSlots> openedStageSlotList;
  UserData::PerStage<std::string> bonusWordList;
  UserData::PerStage<std::string> savedBonusWordList;
};

}  // namespace palvoro
