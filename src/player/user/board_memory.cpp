// What is remembered of a half-played board, so that it can be taken up again.
#include "core/common.h"
#include "engine/base/strings.h"
#include "player/records/record_rules.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

constexpr int kDailyBoard = QFCommon::DAILY_PUZZLE_KEY;
constexpr int kCoinTaken = -1;
constexpr int kFullBonusGauge = 10;
constexpr int kBonusGaugeGold = 25;

// The daily board's entry always survives here. With keptStage 12 and entries for 11, 12 and the
// daily board, only 11 goes; with the default, no normal stage is kept.
template <class T>
void ForgetNormalStages(UserData::PerStage<T>& lists, int keptStage = kDailyBoard) {
  lists.EraseKeysIf([&](int stage) { return stage != kDailyBoard && stage != keptStage; });
}

template <class T>
void ForgetDailyOrNormal(UserData::PerStage<T>& lists, bool daily) {
  if (daily)
    lists.erase(kDailyBoard);
  else
    ForgetNormalStages(lists);
}

}  // namespace

void UserDataManager::AddCorrectAnswer(int stage, std::string_view word) {
  if (!CheckUserData()) return;
  // In capitals, since IsHaveCorrectAnswer looks words up in capitals.
  userData->correctAnswerList[stage].push_back(ToUpper(word));
  if (userData->correctAnswerList.size() < 2) return;
  // More than one board has answers now. A word for stage 12 drops the answers and the bonus words
  // of 11, while the daily board keeps both.
  ClearCorrectAnswer(stage);
  ForgetNormalStages(userData->bonusWordList, stage);
}

// Points into the record itself, so what the caller changes there is changed in the record. Null
// when the stage has no entry.
std::vector<std::string>* UserDataManager::GetCorrectAnswerList(int stage) {
  return Edit().correctAnswerList.Find(stage);
}

bool UserDataManager::IsHaveCorrectAnswer(int stage, std::string_view word) const {
  const auto* found = Read().correctAnswerList.Find(stage);
  return found && Contains(*found, ToUpper(word));
}

// Returns the words themselves, either those already found or those still missing, as found asks.
// Bonus rows are left out. A stage without an entry gives an empty list even when missing words
// are asked for.
std::vector<std::string> UserDataManager::GetCorrectAnswerCount(int stage, const std::vector<Stage>& rows,
                                                                bool found) const {
  std::vector<std::string> words;
  if (!Read().correctAnswerList.contains(stage)) return words;
  for (const Stage& row : rows)
    if (row.Bonus == 0 && IsHaveCorrectAnswer(stage, row.Word) == found) words.push_back(row.Word);
  return words;
}

void UserDataManager::ClearCorrectAnswer(int keptStage) {
  // Passing the daily board changes nothing, so a word found there does not cost the answers of a
  // half-played normal stage.
  if (keptStage != kDailyBoard) ForgetNormalStages(Edit().correctAnswerList, keptStage);
}

void UserDataManager::ClearCorrectAnswer() { ForgetNormalStages(Edit().correctAnswerList); }
void UserDataManager::ClearDailyPuzzleCorrectAnswer() { Edit().correctAnswerList.erase(kDailyBoard); }

// Empties these lists for the daily board too; bonus words, coin rows and combo counts stay.
void UserDataManager::ClearAllCorrectSlotAndWordList() {
  UserData& record = Edit();
  record.correctAnswerList.clear();
  record.openedStageSlotList.clear();
  record.savedDailyPuzzleStageDict.clear();
  record.stageHintSavedDict.clear();
}

void UserDataManager::AddBonusWord(int stage, const std::string& word) {
  auto& lists = Edit().bonusWordList;
  lists[stage].push_back(word);
  ForgetNormalStages(lists, stage);
}

std::vector<std::string> UserDataManager::GetBonusWordList(int stage) const {
  return Read().bonusWordList.ValueOr(stage);
}
int UserDataManager::GetBonusWordCount(int stage) const {
  return static_cast<int>(GetBonusWordList(stage).size());
}
void UserDataManager::ClearBonusWord(int keptStage, bool /*daily*/) {
  ForgetNormalStages(Edit().bonusWordList, keptStage);
}
void UserDataManager::ClearBonusWord(bool daily) { ForgetDailyOrNormal(Edit().bonusWordList, daily); }

// Drops nothing for other stages, unlike AddBonusWord.
void UserDataManager::AddSavedBonusWord(int stage, const std::string& word) {
  Edit().savedBonusWordList[stage].push_back(word);
}

// Tells a missing list, -1, from an empty one, 0.
int UserDataManager::GetSavedBounsWordCount(int stage) const {
  const auto* saved = Read().savedBonusWordList.Find(stage);
  return saved ? static_cast<int>(saved->size()) : -1;
}

// Not a yes or no: 1 means that the word is saved already, 2 that it is not, and 0 that there is
// no record to look in. Testing the result as a bool would take 2 for a hit. The word is compared
// as it stands, without a change to capitals.
int UserDataManager::IsHaveBonusWord(int stage, const std::string& word) const {
  if (!CheckUserData()) return 0;
  return Contains(userData->savedBonusWordList.ValueOr(stage), word) ? 1 : 2;
}

void UserDataManager::SetSavedBonusWord(UserData::PerStage<std::string> words) {
  Edit().savedBonusWordList = std::move(words);
}

void UserDataManager::SetBonusWordCount(int count) {
  // A count of 10 is kept as it is, while 11 sets the gauge back to 0 and pays 25 gold. What goes
  // beyond is not carried over.
  const bool overflows = count > kFullBonusGauge;
  Edit().bonusWordCount = overflows ? 0 : count;
  if (overflows) AddItemType(E_ItemType::Gold, kBonusGaugeGold, false, true);
}

void UserDataManager::SetOpenedStageSlotList(int stage, std::vector<UserData::CurrentStageSlots> slots) {
  if (CheckUserData()) userData->openedStageSlotList[stage] = std::move(slots);
}

// False as well when the stage or the slot has no entry.
bool UserDataManager::IsAlreadyOpenSlot(int stage, int slotIdx) const {
  const auto* slots = Read().openedStageSlotList.Find(stage);
  if (!slots) return false;
  const auto slot = std::ranges::find(*slots, slotIdx, &UserData::CurrentStageSlots::idx);
  return slot != slots->end() && slot->opened;
}

void UserDataManager::ClearOpenedStageSlot(bool daily) {
  ForgetDailyOrNormal(Edit().openedStageSlotList, daily);
}

void UserDataManager::SetReceivedBonusGold(int stage, int slotIdx, bool received) {
  if (CheckUserData()) userData->receivedGoldList[stage].push_back({slotIdx, received});
}

std::vector<UserData::RecievedGold>* UserDataManager::GetReceivedBonusGoldList(int stage) {
  return Edit().receivedGoldList.Find(stage);
}

void UserDataManager::SetUserRecievedGold(UserData::PerStage<UserData::RecievedGold> marks) {
  Edit().receivedGoldList = std::move(marks);
}

// Places are kept as whole numbers with the fraction cut off: 3.9 is stored as 3 and comes back as
// 3.0.
void UserDataManager::SetStageHintDataSave(int stage, float x, float y) {
  Edit().stageHintSavedDict[stage].push_back({static_cast<int>(x), static_cast<int>(y)});
}

std::vector<Vec2> UserDataManager::GetStageHintDataPos(int stage) const {
  std::vector<Vec2> places;
  for (const auto& [x, y] : Read().stageHintSavedDict.ValueOr(stage))
    places.push_back({static_cast<float>(x), static_cast<float>(y)});
  return places;
}

void UserDataManager::ClearAtStageHintData(int stage) { Edit().stageHintSavedDict.erase(stage); }
void UserDataManager::ClearStageSavedBoardData() { ForgetNormalStages(Edit().stageHintSavedDict); }

// The row is drawn once and then remembered, so the coin stays at its word when the board is taken
// up again. After ClearCoinWord the entry still exists and holds -1, so that is returned and no
// new row is drawn.
int UserDataManager::GetCoinWordIdx(int stage) {
  auto& coins = Edit().coinStageWordIdx;
  if (!coins.contains(stage)) coins[stage] = DrawAnswerRow(LogicManager::GetStageData(stage));
  return coins[stage];
}

bool UserDataManager::IsAlreadyEarnCoin(int stage) const {
  return Read().coinStageWordIdx.ValueOr(stage) == kCoinTaken;
}
void UserDataManager::ClearCoinWord(int stage) { Edit().coinStageWordIdx[stage] = kCoinTaken; }

int UserDataManager::GetTotalComboCountAt(int stage) {
  return CheckUserData() ? int{userData->totalComboCount[stage]} : 0;
}

void UserDataManager::SetTotalComboCountAt(int stage, int count) {
  auto& combos = Edit().totalComboCount;
  // A stage without an entry pushes out all others: with only 11 stored, setting 12 leaves only
  // 12.
  if (!combos.contains(stage)) combos.clear();
  combos[stage] = count;
}

void UserDataManager::ClearTotalComboCount() { Edit().totalComboCount.clear(); }

}  // namespace palvoro
