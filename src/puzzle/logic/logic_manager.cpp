/*
 * Holds the small helpers of the stage logic: resetting for a new game, working out the letters of
 * the wheel, drawing random numbers and timing out dictionary requests.
 */
#include "puzzle/logic/logic_manager.h"

#include <climits>

#include "core/game_log.h"
#include "core/sound/play_sound.h"
#include "engine/base/random.h"
#include "puzzle/wheel/btn_table.h"

namespace palvoro {

void LogicManager::Init() {
  SetAnswer("");
  m_clear = false;
  InLobbyOpenType = LobbyOpenType::Invalid;
}

void LogicManager::TouchGameControl(bool on) {
  if (Exists()) Instance().canTouchGameSlotPref = on;
}

std::vector<std::string> LogicManager::WordAnswer(int inStageIDX) const {
  std::vector<std::string> letters;
  for (const Stage& row : inStageIDX == CurStage() ? CurrentStageWordList : GetStageData(inStageIDX)) {
    const auto needed = CutWords(ToUpper(row.Word));
    for (const std::string& letter : needed)
      if (std::ranges::count(letters, letter) < std::ranges::count(needed, letter))
        letters.insert(std::ranges::find(letters, letter), letter);
  }
  return letters;
}

// Splits by letters rather than bytes, so a Korean syllable stays in one piece.
std::vector<std::string> LogicManager::CutWords(const std::string& word) {
  std::vector<std::string> letters;
  for (const char32_t letter : ToLetters(word)) letters.push_back(ToUtf8(letter));
  return letters;
}

void LogicManager::RefreshBtnWord() const {
  if (!wheel.m_btnTable) return QFLogError("BtnTable이 존재하지 않습니다.");
  PlaySound(E_SESound::SE_gameplay_20);
  wheel.m_btnTable->RefBtnWord(true);
}

std::optional<int> LogicManager::RandomInt(int min, int max, const std::vector<int>& exceptList) {
  // Listing the allowed numbers first needs no repeated draws: 0 to 5 without 1 and 3 leaves 0, 2
  // and 4. An empty range gives none.
  std::vector<int> allowed;
  for (int number = min; number < max; ++number)
    if (std::ranges::count(exceptList, number) == 0) allowed.push_back(number);
  if (allowed.empty()) return std::nullopt;
  return allowed[Rng().Range(0, static_cast<int>(allowed.size()))];
}

std::pair<int, int> LogicManager::GetMaxWordLength(const std::vector<std::string>& words) {
  // An empty list returns INT_MIN as the longest, with a total of 0.
  int longest = INT_MIN;
  int total = 0;
  for (const std::string& word : words) {
    longest = std::max(longest, LetterCount(word));
    total += LetterCount(word);
  }
  return {longest, total};
}

Routine LogicManager::WaitTime() {
  constexpr float kSeconds = 3;
  co_await Seconds(kSeconds);
}

void LogicManager::ServerResponseStop() {
  constexpr int kMaxPolls = 20;
  // The count is compared before it rises, so from zero 21 calls pass and the 22nd throws. It is
  // reset first, because the throw leaves the function.
  if (timeCountResonse++ <= kMaxPolls) return;
  timeCountResonse = 0;
  throw std::runtime_error("<DICTIONARY SERVER TIME OUT>");
}

}  // namespace palvoro
