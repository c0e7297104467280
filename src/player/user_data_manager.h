// The player's progress in the current puzzle language, and the one door through which screens read and
// change anything the player owns. The sections below have their files in player/user/.
//
// A change stays in memory until the next SaveUserData, unless its comment says that it saves; gold, hints
// and switches belong to SharedDataManager, which saves at once. Lists and maps that are handed out are the
// record's own, to be changed in place and not kept beyond a change of language. Before Init, getters give
// neutral values and changes are dropped.
#pragma once

#include "platform/geometry.h"
#include "platform/preferences.h"
#include "player/shared_data_manager.h"

namespace palvoro {

namespace DataTable::Skin::SkinDataTable {
struct Data;
}
using SkinRow = DataTable::Skin::SkinDataTable::Data;
struct StoredContainer;

class UserDataManager {
 public:
  static UserDataManager& Instance();

  // These last for one run and are never saved.
  bool isDevozStage = false;
  E_ItemType petBalloonType = E_ItemType::None;
  std::optional<float> isFirstAccount;  // the real second at which the prologue ended
  std::string tutoType;                 // the prologue's variant, until the first stage starts

  // ---- Loading and saving

  void Init();
  // Null before Init.
  UserData* CurrentRecord() { return userData ? &*userData : nullptr; }
  // Tells whether there is a record, and logs when there is none.
  bool CheckUserData() const;
  void CreateUserData(const std::string& languageName);
  // Completes a record that an older version wrote.
  void FindUserDataRestore();
  // The JSON of the newest stored container; with `repair`, an older version is migrated first.
  std::string FindRecentVersionData(bool repair);
  // Stores the record and the shared record in one go.
  void SaveUserData();
  // While it lives, whatever is saved is held back, to be stored in one go when it ends: for gold paid for
  // progress, which a kill between the two would have paid again at the next start.
  [[nodiscard]] static platform::Preferences::Batch SavingTogether();
  void SaveUserDatabyFB(const std::string& text);
  void OnApplicationQuit();
  // Saves, then switches the puzzle language. If it cannot, language and record stay.
  bool LoadOtherPuzzleLanguageData(E_PuzzleLanguage language);
  // Puts the record away and takes up the chosen language's, if that is another.
  void FollowPuzzleLanguage();
  // Takes over a cloud container and restarts at the title. A damaged one is refused with a dialog.
  bool LoadUserData(const std::string& json);
  // Migrates a container of data version 8 or 9 and restarts at the title. False when nothing was stored.
  bool AdaptUserData(int version, const std::string& json);
  void AddDailyLaunchCount();
  int GetDailyLaunchCount() const { return Read().dailyLaunchCount; }
  const std::string& BuildVersion() const { return Read().buildVersion; }
  void SetBuildVersion(const std::string& version) { Edit().buildVersion = version; }
  DateTime FirstStartTime() const { return Read().firstStartTime; }
  DateTime EndTime() const { return Read().endTime; }

  // ---- Progress

  int CurrentStage() const { return userData ? int{userData->curStage} : 1; }
  void setStage(int stage) { Edit().curStage = stage; }
  int LastStage() const { return Read().lastStage; }
  // Also notes today as the day on which the stage before it was cleared.
  void SetLastStage(int stage);
  std::vector<UserData::StageClearTime>& GetStageClearTimeList() { return Edit().stageClearTimeList; }
  void SetStageClearTimeList(std::vector<UserData::StageClearTime> times);

  void UpdateBpData();
  int TotalBrilliancePoint();
  int BPLevel();
  int CurLvBpPoint();
  float BPLvProgressivePercent() const { return bpProgressivePercent; }
  void AddBrilliancePoint(int amount, int stage);
  bool IsAlreadyEarnBPStage(int stage) const;
  // Gives the stage an entry, after which it counts as having earned points.
  int GetHighBPin(int stage);

  void SetStarCount(int stars, int stage);
  int GetStageStar(int stage) const;
  // Whether the stage's stars were ever recorded, which the result does as it opens.
  bool HasStageStar(int stage) const { return Read().stageComboStar.contains(stage); }
  // All the player's stars: those of the stages and those of the daily puzzles.
  int GetDailyStar() const;

  void SetClearStageList(int stage);
  bool IsClearStage(int stage) const;
  std::vector<int>& GetClearStageList() { return Edit().clearStageList; }
  void SetClearStageListAll(std::vector<int> stages);
  void SetClearAchievement(int id);
  bool IsClearAchievement(int id) const;
  void SetClearAchievemntListAll(std::vector<int> ids);
  void SetClearTutorial(int id);
  bool IsClearTutorial(int id) const;
  void UnSetTutorial(int id);
  void ResetTutorial();
  void SetClearTutorialAll(std::vector<int> ids);
  void SetMissionClear(int stage);
  bool IsMissionClear(int stage) const;

  int CurThemeIdx() const { return Read().curThemeIdx; }
  void SetCurThemeIdx(int idx) { Edit().curThemeIdx = idx; }
  bool IsTutorialEnd() const { return Read().isTutorialEnd; }
  void SetIsTutorialEnd(bool ended) { Edit().isTutorialEnd = ended; }
  bool FirstMainGameTuto() const { return Read().firstMainGameTuto; }
  void SetFirstMainGameTuto(bool shown) { Edit().firstMainGameTuto = shown; }
  int LastAlarmStage() const { return Read().lastAlarmStage; }
  void SetLastAlarmStage(int stage) { Edit().lastAlarmStage = stage; }

  // ---- Gold, items and switches

  // With `loadDBItem` the amount replaces the balance; with `gameEventOn` the change is announced.
  void AddItemType(E_ItemType type, int amount, bool loadDBItem, bool gameEventOn);
  // Tells whether the balance sufficed. Stars are a threshold, and are never taken away.
  bool SpendItemType(E_ItemType type, int amount);
  bool HasEnoughPrice(E_PurchaseType type, int price) const;
  int GetGold() const { return userData ? int{Shared().gold()} : 0; }
  int GetMagniHint() const { return userData ? int{Shared().magniHint()} : 0; }
  int GetShuffleWorkHint() const { return userData ? int{Shared().shuffleHint()} : 0; }
  int GetLightHint() const { return userData ? int{Shared().lightHint()} : 0; }

  void SetRemoveAdState(bool removed);
  bool GetRemoveAdState() const { return userData && Shared().removedAds(); }
  void SetVibe(bool on) { Shared().SetIsVibeOn(on); }
  bool GetVibeOn() const { return Shared().isVibeOn(); }
  void SetPushOn(bool on);
  bool GetPushOn() const { return userData && Shared().pushOn(); }
  void UseAppRating() { Shared().SetIsAppRating(true); }
  bool IsAppRating() const { return Shared().isAppRating(); }
  void SetAppRating(int rating);
  int GetAppRating() const { return userData ? Shared().appRating() : 0; }
  void AgreeTos() { Shared().SetTosAgreeTime(); }
  bool IsAgreeTos() const { return Shared().IsAgreeTos(); }
  bool AlreadyFbConnected() const { return Shared().alreadyFbConnected(); }
  void SetAlreadyFbConnected(bool linked) { Shared().SetAlreadyFbConnected(linked); }

  bool GetReceivedShareGift(int stage) { return Shared().GetReceivedShareGift(stage); }
  void SetReceivedShareGift(int stage, bool received) { Shared().SetReceivedShareGift(stage, received); }
  void SetReceivedShareGiftForFireBase(UserData::ShareGifts gifts);
  bool ReceivedShootShareGift() const { return Read().receivedShootShareGift; }
  void SetReceivedShootShareGift(bool received) { Edit().receivedShootShareGift = received; }

  bool AlreadyPurchased(int tabGroup, int productIdx) const;
  UserData::Purchases& GetAllAlreadyPurchasedItems();
  void SetAlreadyPurchasedItem(int tabGroup, int productIdx) {
    Shared().AddPurchasedItem(tabGroup, productIdx);
  }
  void SetAlreadyPurchasedItemForFireBase(UserData::Purchases purchases);

  // ---- Skins

  // Takes in the skins that are owned in every language first; so does every query below.
  UserData::Skins& GetSkinData();
  // Adds the default skins.
  void SetSkinData();
  void SetSkinData(UserData::Skins skins);
  // Saves. False when the skin was owned already.
  bool AddSkin(E_SkinState kind, int idx, int shopIdx, bool isSelect, bool isUpdateQuest);
  bool IsHadSkin(E_SkinState kind, int idx);
  // Despite its name: owned and being worn.
  bool IsHadSkin_ByShopId(E_SkinState kind, int shopIdx);
  bool SkinIsSelected(E_SkinState kind, int idx);
  void SelectSkin(E_SkinState kind, int idx);
  // Grants and puts on the skins whose price in stars has been reached. True when there were any.
  bool CheckGetSkinByStar();
  // Whose turn the current stage is.
  E_SkinState CurrentSkinState() const;
  // What the kind is wearing, which becomes its first skin if nothing is. Empty or null when it owns none.
  std::string GetSelectedSpineName(E_SkinState kind);
  std::string GetSelectedSpineSkinName(E_SkinState kind);
  std::string GetSelectedThumnailName(E_SkinState kind);
  const SkinRow* GetSelectedSkin(E_SkinState kind);

  OrderedMap<E_SkinSpine, std::string>& GetSpineSkinDict() { return Edit().skinNameList; }
  std::string GetSpineSkin(E_SkinSpine slot) const;
  void SetSpineSkin(std::string_view slot, const std::string& skinName);

  // Advertisements watched towards the skins that are priced in them.
  OrderedMap<E_SkinState, OrderedMap<int, int>>& GetAdSkinDict() { return Edit().adSkinDict; }
  void SetAdSkinDict(E_SkinState kind, int idx);
  void AddCountAdSkinDict(E_SkinState kind, int idx);
  void RemoveAdSkinDict(E_SkinState kind, int idx);

  // ---- Pets

  void selectPetShopIdx(const SkinRow& pet);
  UserData::PetRewardData* GetPetRewardData(int shopIdx);
  // The current pet's bones. Running out starts the wait for new ones.
  int HadBoneReward();
  void SetHadBoneReward(int bones);
  int AcquiredBoneReward();
  void SetAcquiredBoneReward(int bones);
  // Seconds until the current pet has new bones; -1 without a record, -2 without a pet.
  int RemainBoneTime();
  static int getRemainTile(const UserData::PetRewardData& pet);
  void CheckPetBoneRewardResetTime();

  // The pet's balloon in the lobby.
  bool PetRewardCanOpen() const { return !Read().petRewardResetDate; }
  int PetRewardShowCount() const { return Read().petRewardShowCount; }
  void SetPetRewardShowCount(int count) { Edit().petRewardShowCount = count; }
  void ResetPetRewardUserTIme();
  void CheckPetRewardResetTime();

  // ---- Days and daily puzzles

  // Starts the new day, once. True for as long as this language's daily reward is waiting.
  bool DailyDataReset();
  bool CanRecieveDailyReward() const;
  void UpdateDailyRewardRecievedTime();
  int DailyRewardNum() const { return Read().dailyRewardNum; }
  void SetDailyRewardNum(int day) { Edit().dailyRewardNum = day; }

  void DailyPuzzleInit();
  // Forgets the daily board.
  void DailyPuzzleStageClear();

  // "20260307"
  static std::string DayKey(int year, int month, int day);
  UserData::DailyStage& AddDailyStage(bool selected, int year, int month, int day);
  UserData::DailyStage* GetDailyStage(int year, int month, int day, bool addIfNotExist = false,
                                      bool selected = false);
  UserData::DailyStage* GetDailyStageByKey(const std::string& dayKey);
  OrderedMap<std::string, UserData::DailyStage>& GetDailyStages() { return Edit().clearedDailyStagesList; }
  bool IsClearDailyStage(int year, int month, int day, E_DailyPuzzleDifficulty difficulty) const;
  int GetClearDailyStageCount() const;
  void DisSelctAllDailyStages();

  std::vector<Stage>* GetDailyPuzzleStageListByDay(const std::string& dayKey,
                                                   E_DailyPuzzleDifficulty difficulty);
  // Files the current daily word list under that day.
  void SetDailyPuzzleStageByDay(const std::string& dayKey, E_DailyPuzzleDifficulty difficulty);
  std::vector<Stage>& CurDailyPuzzleStageList() { return Edit().curDailyPuzzleStageList; }
  void SetCurDailyPuzzleStageList(std::vector<Stage> words);
  // Today, when no day was set.
  int CurDailyPuzzlePlayingDay();
  void SetCurDailyPuzzlePlayingDay(int day) { Edit().curDailyPuzzlePlayingDay = day; }
  const std::string& LastPlayedDailyStage() const { return Read().lastPlayedDailyStage; }
  void SetLastPlayedDailyStage(const std::string& dayKey) { Edit().lastPlayedDailyStage = dayKey; }
  int CurMonth() const { return Read().curMonth; }
  void SetCurMonth(int month) { Edit().curMonth = month; }
  void UpdateDailyPuzzleSeasonTime();
  int GetUserDataCurSeasonTime() const { return Read().curSeasonTime; }

  // This month's past days that the player has unlocked.
  std::vector<int>& GetGoldOpenDailyStage() { return Edit().goldOpenStageList; }
  void AddGoldOpenDailyStage(int day);
  void SetGoldOpenDailyStage(std::vector<int> days);

  // The calendar's milestones that have been paid.
  std::vector<int>& GetDailyStageRewards() { return Edit().dailyStageRewardDict; }
  void SetDailyStageReward(std::vector<int> rewards);
  bool IsHadDailyStageReward(int rewardIdx) const;
  void AddDailyStageReward(int rewardIdx);
  void DeleteDailyStageReward(int rewardIdx);
  void ClearDailyStageReward();
  int DailyPuzzleRewardGroudIdx() const { return Read().dailyPuzzleRewardGroudIdx; }
  void SetDailyPuzzleRewardGroudIdx(int group) { Edit().dailyPuzzleRewardGroudIdx = group; }

  int DailyPuzzleClearCount() const { return Read().dailyPuzzleClearCount; }
  // Also reports the count as an achievement.
  void SetDailyPuzzleClearCount(int count);
  bool DailyPuzzleComplete() const { return Read().dailyPuzzleComplete; }
  void SetDailyPuzzleComplete(bool complete) { Edit().dailyPuzzleComplete = complete; }
  int DailyPuzzleBarCount() const { return Read().dailyPuzzleBarCount; }
  void SetDailyPuzzleBarCount(int count) { Edit().dailyPuzzleBarCount = count; }
  int DailyPuzzleStar() const { return Read().dailyPuzzleStar; }
  void SetDailyPuzzleStar(int stars) { Edit().dailyPuzzleStar = stars; }
  int DailyPuzzleStar_NewEarn() const { return Read().dailyPuzzleStar_New; }
  void SetDailyPuzzleStar_NewEarn(int stars) { Edit().dailyPuzzleStar_New = stars; }

  // ---- The half-played board: one normal stage at a time, and the daily puzzle as stage -1

  void AddCorrectAnswer(int stage, std::string_view word);
  // Upper-cased, in the order they were found. Null when the stage has no list.
  std::vector<std::string>* GetCorrectAnswerList(int stage);
  bool IsHaveCorrectAnswer(int stage, std::string_view word) const;
  // The answers among `rows` that are found, or not yet found. Empty until the stage has its first find.
  std::vector<std::string> GetCorrectAnswerCount(int stage, const std::vector<Stage>& rows, bool found) const;
  // Forgets the found words of the normal stages: of all but `keptStage`, or of all.
  void ClearCorrectAnswer(int keptStage);
  void ClearCorrectAnswer();
  void ClearDailyPuzzleCorrectAnswer();
  void ClearAllCorrectSlotAndWordList();

  void AddBonusWord(int stage, const std::string& word);
  std::vector<std::string> GetBonusWordList(int stage) const;
  int GetBonusWordCount(int stage) const;
  // Forgets the bonus words of the normal stages but `keptStage`.
  void ClearBonusWord(int keptStage, bool daily);
  // Forgets the daily board's bonus words, or every other stage's.
  void ClearBonusWord(bool daily);
  void AddSavedBonusWord(int stage, const std::string& word);
  // -1 when the stage has no list.
  int GetSavedBounsWordCount(int stage) const;
  // 1 for a saved word, 2 for any other, 0 without a record.
  int IsHaveBonusWord(int stage, const std::string& word) const;
  void SetSavedBonusWord(UserData::PerStage<std::string> words);
  int BonusWordCount() const { return Read().bonusWordCount; }
  // A count above ten is paid out in gold and starts again.
  void SetBonusWordCount(int count);

  UserData::PerStage<UserData::CurrentStageSlots>& GetOpenedStageSlotList() {
    return Edit().openedStageSlotList;
  }
  void SetOpenedStageSlotList(int stage, std::vector<UserData::CurrentStageSlots> slots);
  bool IsAlreadyOpenSlot(int stage, int slotIdx) const;
  void ClearOpenedStageSlot(bool daily);
  void SetReceivedBonusGold(int stage, int slotIdx, bool received);
  std::vector<UserData::RecievedGold>* GetReceivedBonusGoldList(int stage);
  UserData::PerStage<UserData::RecievedGold>& UserRecievedGold() { return Edit().receivedGoldList; }
  void SetUserRecievedGold(UserData::PerStage<UserData::RecievedGold> marks);

  void SetStageHintDataSave(int stage, float x, float y);
  std::vector<Vec2> GetStageHintDataPos(int stage) const;
  void ClearAtStageHintData(int stage);
  void ClearStageSavedBoardData();

  // The row of the answer that carries the stage's coin, drawn on first use; -1 once the coin is taken.
  int GetCoinWordIdx(int stage);
  bool IsAlreadyEarnCoin(int stage) const;
  void ClearCoinWord(int stage);

  int GetTotalComboCountAt(int stage);
  void SetTotalComboCountAt(int stage, int count);
  void ClearTotalComboCount();

  // ---- Quests and red dots

  // Gives every achievement group, and the daily quest, an entry.
  void CheckQuestDataAllSet();
  UserData::Quests& GetQuestDataDict() { return Edit().questDataDict; }
  void SetQuestDataDict(E_QuestType type, int gidx, int curOrderidx, int value, bool allClear);
  void SetQuestDataDictForFireBase(UserData::Quests quests);
  // Counts towards a quest of any record, by the rule of its type; a type without an entry is left alone.
  static void UpdateQuestData(E_QuestType type, int value, UserData& record);
  // Null until one has been drawn.
  const UserData::DailyQuest* TodayDailyQuest() const {
    return Read().todayQuest ? &*Read().todayQuest : nullptr;
  }
  void SetTodayDailyQuest(const UserData::DailyQuest& quest);
  bool DailyQuestClear() const { return Read().dailyQuestClear; }
  void SetDailyQuestClear(bool clear) { Edit().dailyQuestClear = clear; }
  OrderedMap<E_Alarm, bool>& GetAlarmDataDict() { return Edit().alarmDataDict; }
  void SetAlarmDataDict(E_Alarm alarm, bool on);

  // ---- Offers and the pacing of advertisements

  // Makes a record for the offer, still closed.
  void OpenLimitedItem(int idx);
  UserData::LimitItem* GetlimitedItem(int idx);
  std::vector<int> GetLimitItemIdx() const;
  // Opens the offer for that long.
  void SetLimitedItemTime(int idx, float seconds);
  bool IsOpenLimitedProduct(int idx);
  bool IsOpenLimitedProduct();
  DateTime GetLimitedItemCloseTime(int idx);
  // -1 when the offer has no record.
  int GetLimitedItemOpenCount(int idx);
  bool IsSubscribeProduct(const std::string& productId) const;

  // The offers that the lobby has popped up today.
  void ResetPrevSpotUpData();
  bool IsAlreaySpotUp(ADTypeList kind) const;
  void SetPrevSpotUp(ADTypeList kind);
  int GetPrevSpotUpCount() const { return static_cast<int>(Read().prevSpot.size()); }
  int GetSpotUpCount() const { return Read().spotUpCount; }
  void SetSpotUpCount(int count) { Edit().spotUpCount = count; }

  int AdLaunchRate() const { return AdRates().launchCount; }
  void SetAdLaunchRate(int count) { Edit().adRate.launchCount = count; }
  int AdStageStartRate() const { return AdRates().stageStartCount; }
  void SetAdStageStartRate(int count) { Edit().adRate.stageStartCount = count; }
  int AdOptionRate() const { return AdRates().optionCount; }
  void SetAdOptionRate(int count) { Edit().adRate.optionCount = count; }
  int ShopAdRewardCount() const { return Read().shopAdRewardCount; }
  void SetShopAdRewardCount(int count) { Edit().shopAdRewardCount = count; }
  bool IsPrevAdRemove() const { return Read().isPrevAdRemove; }
  void SetPrevAd(bool removed) { Edit().isPrevAdRemove = removed; }

  // The time for which an advertisement has unlocked the dictionary.
  void SetShowDictionaryAD(bool show);
  bool isShowDictionaryAD() const { return Read().showDictionaryAD; }
  float ShowDictionaryResetTime() const { return Read().showDictionaryResetTime; }

  // ---- Story mode and the groups of the stage map

  int GetRemainStoryCount() const { return Read().storyRemainCount; }
  void AddRemainStoryCount();
  void UseStoryCount();
  void TryRefreshStoryRemainTime();
  // Stage -1 marks the group as finished. A group without an entry starts at 1, whatever is given.
  void SetCurStoryStage(int gidx, int stage, bool isSetStage);
  int GetCurStoryStage(int gidx);
  OrderedMap<int, int>& GetAllCurrentStoryStage();
  int GetLastSettedStoryStage() const { return userData ? userData->lastSettedStoryStage : 1; }
  // The last line of a group that the album has shown. A group without an entry starts at -1, whatever is
  // given.
  void SetLastStoryStage(int gidx, int stage);
  int GetLastStoryStage(int gidx);
  // Opens the story groups that the player has reached.
  void CheckSetStoryStage();

  OrderedMap<int, UserData::Planet>& GetPlanetList() { return Edit().planetList; }
  void SetPlanetList(OrderedMap<int, UserData::Planet> planets);
  UserData::Planet* GetPlanet(int gidx);
  void SetPlanet_Start(int gidx);
  void SetPlanet_Clear(int gidx);
  int GetPlanetNewCount() const;

 private:
  static SharedDataManager& Shared() { return SharedDataManager::Instance(); }
  // The record; without one, a blank to read and a scrap that nobody reads back.
  const UserData& Read() const;
  UserData& Edit();

  void MakeCurrent(UserData record, const std::string& languageName);
  // Makes the chosen language's stored record the current one, if it has one.
  bool TakeUpRecord(const StoredContainer& stored);
  StoredContainer ReadMigratedContainer();
  // Writes the record under its own language, on this device only.
  bool StoreCurrentRecord();
  const SkinRow* WornSkinRow(E_SkinState kind);
  UserData::PetRewardData* CurrentPet();
  const UserData::AdRate& AdRates() const;

  std::optional<UserData> userData;  // its nickname says which language it belongs to
  UserData scrap;
  int bpLv = 0;  // 0 until it is worked out
  int curLvBPPoint = 0;
  float bpProgressivePercent = 0;
};

// Short for UserDataManager::Instance().
inline UserDataManager& Player() { return UserDataManager::Instance(); }

}  // namespace palvoro
