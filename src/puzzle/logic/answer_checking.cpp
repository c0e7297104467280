/*
 * Judges the dragged word and stores what was found. CheckAnswer hands the word to Record, which
 * compares it with the stage's rows and the bonus table and updates the save and the quests; the
 * verdict then goes to Announce for sounds, events and analytics. Both use the save record that
 * CurStage names, so a story stage works on the record of its normal stage. The queries after them
 * read the found words back, and the last functions keep tiles and opened slots by stage.
 */
#include "core/common.h"
#include "core/events/game_event_subject.h"
#include "core/game_log.h"
#include "core/sound/play_sound.h"
#include "core/tables/bonus_tables.h"
#include "meta/quests/quest_manager.h"
#include "player/user_data_manager.h"
#include "puzzle/board/haptics.h"
#include "puzzle/logic/logic_manager.h"
#include "services/cloud/firebase_manager.h"

namespace palvoro {
namespace {

// Shorter wrong words are not worth an analytics event.
constexpr int kShortestReportedMiss = 3;

void Report(E_LogEventName event, int stage, int count) {
  FirebaseManager::SendFireBaseLog(EnumName(event), stage, count);
}

void RecordBonusWord(int stage, const std::string& word) {
  Player().AddBonusWord(stage, word);
  Player().SetBonusWordCount(Player().BonusWordCount() + 1);
  QuestManager::Instance().UpdateQuestData(E_QuestType::UsedBonusWord, 1);
  QuestManager::Instance().UpdateDailyQuestData(E_DailyQuestType::CorrectBonus, 1);
}

// The butterfly cannot settle on a word that has gone, but it always keeps one place.
void WithdrawPerches(TileList& perches, const Stage& found) {
  // The size is tested before each removal. With three different perches that all belong to the
  // found word, two go and the third stays.
  for (const Node* obj : found.GetStageSlotObj())
    if (perches.size() > 1)
      std::erase_if(perches, [obj](const GameSlotPref* tile) { return tile && &tile->GetNode() == obj; });
}

}  // namespace

void LogicManager::SetAnswer(std::string word) {
  m_answer = std::move(word);
  SendGameEvent(GameEventType::UpdateAnswer);
}

// Goes through SetAnswer, so UpdateAnswer is sent even when the answer was empty already.
void LogicManager::ClearAnswer() {
  AnswerList.clear();
  SetAnswer("");
}

Verdict LogicManager::CheckAnswer() {
  wheel.clickedBtnList.clear();
  // A copy, because SetAnswer empties m_answer below while the word is still needed. Record has to
  // come before Announce, which reports the bonus count after the new word has been stored.
  const std::string word = m_answer;
  const Verdict verdict = Record(word);
  Announce(word, verdict);
  SetAnswer("");
  return verdict;
}

Verdict LogicManager::Record(const std::string& word) {
  // Only the row is put into upper case here, so the dragged word must already be in upper case to
  // match.
  const auto row = std::ranges::find_if(CurrentStageWordList,
                                        [&](const Stage& each) { return ToUpper(each.Word) == word; });
  const bool isListed = row != CurrentStageWordList.end();
  if (!isListed && !KX_DT_Bonus::CheckBonusWordInTable(word)) return Verdict::Wrong;

  // A word found only in the bonus table counts as a bonus, as does a row whose Bonus is not 0.
  // The save is asked before anything is written, so a repeated word gets an Again verdict and
  // moves no quest forward.
  const bool isBonus = !isListed || row->Bonus != 0;
  if (Player().IsHaveCorrectAnswer(CurStage(), word)) {
    if (isListed) QFLogNotice("이미 맞춘 단어 입니다.");
    return isBonus ? Verdict::BonusAgain : Verdict::AnswerAgain;
  }

  if (isListed) QuestManager::Instance().UpdateQuestData(E_QuestType::CorrectWord, 1);
  if (isBonus) {
    // A listed bonus word is stored as its row spells it, an unlisted one as it was dragged.
    RecordBonusWord(CurStage(), isListed ? row->Word : word);
  } else {
    // Records of other stages are dropped before this stage's tiles are added. The word joins the
    // found answers last, after ClearStageSlotList has had its chance to call ClearCorrectAnswer.
    ClearStageSlotList(m_dailyPuzzle);
    WithdrawPerches(canSlotStayList, *row);
    SaveGameSlotPref();
  }
  Player().AddCorrectAnswer(CurStage(), word);
  return isBonus ? Verdict::NewBonus : Verdict::NewAnswer;
}

void LogicManager::Announce(const std::string& word, Verdict verdict) {
  using enum E_LogEventName;
  const int stage = CurStage();
  const auto announceFind = [&word](bool isBonus) {
    PlaySound(E_SESound::SE_gameplay_17);
    SendGameEvent(GameEventType::CheckAnswer_Success, word);
    SendGameEvent(GameEventType::CheckAnswer_Success_LogicManager, word, isBonus);
  };

  switch (verdict) {
    case Verdict::NewAnswer:
      // Asking contains first keeps operator[] from adding an empty entry for a word without a
      // row; lastAnswerGrid then stays as it was. It is set before the success events go out.
      if (answerSlotGrids.contains(word)) lastAnswerGrid = answerSlotGrids[word];
      announceFind(false);
      Report(m_dailyPuzzle ? avg_trycount_daily : avg_trycount_normal, stage, correctAnswerCount);
      // A story stage borrows the normal stage's key, but that stage's coin is not its to take.
      if (!m_dailyPuzzle && !StoryMode) CheckIsCoinAnswer(word);
      break;
    case Verdict::NewBonus:
      announceFind(true);
      Report(m_dailyPuzzle ? avg_bonusword_daily : avg_bonusword_normal, stage,
             Player().GetBonusWordCount(stage));
      break;
    case Verdict::AnswerAgain:
    case Verdict::BonusAgain:
      PlaySound(E_SESound::SE_gameplay_18);
      SendGameEvent(GameEventType::CheckAnswer_Already, word, verdict == Verdict::BonusAgain);
      break;
    case Verdict::Wrong:
      if (LetterCount(word) >= kShortestReportedMiss)
        Report(avg_trycount_normal, stage, disCorrectAnswerCount);
      PlaySound(E_SESound::SE_gameplay_16);
      IOSTaptic::BlockWrongAnswer();
      SendGameEvent(GameEventType::CheckAnswer_Fail, word);
      break;
  }
}

std::vector<std::string> LogicManager::UnfoundAnswers() const {
  std::vector<std::string> unfound;
  for (const Stage& row : CurrentStageWordList)
    if (row.Bonus == 0 && !Player().IsHaveCorrectAnswer(CurStage(), row.Word))
      unfound.push_back(ToUpper(row.Word));
  return unfound;
}

// The rows are those of the current stage whatever findStage is; findStage only picks the save
// record they are looked up in.
std::vector<std::string> LogicManager::GetOpenedAnswer(int findStage, bool dictionary) const {
  std::vector<std::string> found;
  for (const Stage& row : CurrentStageWordList)
    if (Player().IsHaveCorrectAnswer(findStage, row.Word))
      found.push_back(dictionary ? row.DictionaryWord : row.Word);
  return found;
}

// Compares with the spelling of the row, so upper and lower case must agree.
bool LogicManager::WordIsOpened(const std::string& word) const {
  return std::ranges::count(GetOpenedAnswer(CurStage(), false), word) > 0;
}

bool LogicManager::IsCoinWord(const std::string& word) const {
  if (m_dailyPuzzle || StoryMode || !CurrentStageInfoData || CurrentStageInfoData->coin_index != 1)
    return false;
  // The index counts all rows of CurrentStageWordList, bonus rows included, so reordering that
  // list would move the coin to another word.
  const int index = Player().GetCoinWordIdx(CurStage());
  return index >= 0 && index < std::ssize(CurrentStageWordList) &&
         EqualsIgnoreCase(CurrentStageWordList[index].Word, word);
}

void LogicManager::CheckIsCoinAnswer(const std::string& word) const {
  if (Player().IsAlreadyEarnCoin(CurStage())) return;
  const int index = Player().GetCoinWordIdx(CurStage());
  // An index that names no row, such as 5 in a list of five, lets the next new answer clear the
  // coin word, whichever answer it is.
  const bool namesARow = index >= 0 && index < std::ssize(CurrentStageWordList);
  if (!namesARow || EqualsIgnoreCase(CurrentStageWordList[index].Word, word))
    Player().ClearCoinWord(CurStage());
}

void LogicManager::SaveGameSlotPref() {
  // The brackets create the stage's entry even when there is no tile to store, and
  // ClearStageSlotList looks for that entry later.
  TileList& record = m_curStageSlotList[CurStage()];
  std::erase_if(record, [](const auto& tile) { return !tile; });
  std::ranges::copy_if(SlotList, std::back_inserter(record),
                       [](const auto& tile) { return tile != nullptr; });
}

void LogicManager::ClearStageSlotList(bool isDailyPuzzle, bool allClear, bool isResult) {
  if (isDailyPuzzle) return;
  const int stage = CurStage();
  std::erase_if(m_curStageSlotList, [&](const auto& entry) {
    const int key = entry.first;
    // With records for stages 11 and 12 while 12 is played, a plain call drops 11 only; allClear
    // or isResult drops both. The daily puzzle's record stays in each case. Opened slots in the
    // save go together with the tiles.
    const bool goes = key != QFCommon::DAILY_PUZZLE_KEY && (key != stage || allClear || isResult);
    if (goes) Player().GetOpenedStageSlotList().erase(key);
    return goes;
  });

  // After allClear or isResult the stage's own entry is gone, so this branch is for plain calls.
  // With isResult alone neither branch runs and the found answers are left alone.
  if (m_curStageSlotList.contains(stage)) {
    Player().ClearCorrectAnswer(stage);
  } else if (allClear) {
    Player().ClearCorrectAnswer();
    Player().ClearStageSavedBoardData();
  }
}

void LogicManager::SaveStageSlot(int stage, int idx, bool opened) {
  auto& slots = Player().GetOpenedStageSlotList()[stage];
  // One entry for each idx: a known slot is overwritten, a new one is appended.
  const auto known = std::ranges::find(slots, idx, &UserData::CurrentStageSlots::idx);
  auto& slot = known == slots.end() ? slots.emplace_back() : *known;
  slot.idx = idx;
  slot.opened = opened;
}

}  // namespace palvoro
