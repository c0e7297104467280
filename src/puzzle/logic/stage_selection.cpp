/*
 * Selects the stage to play, normal, story or daily, and loads its table rows and word list.
 * Normal and story words come from stage files; daily words are drawn for a day and difficulty,
 * then reused from the player's data. m_dailyPuzzle and StoryMode hold the mode, and CurStage
 * answers with one fixed key for the daily puzzle. SetStage does not change the daily flag, so
 * setDailyPuzzle has to be called first, and the chosen day and difficulty must be set before
 * that.
 */
#include "core/common.h"
#include "core/time/time_utils.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "puzzle/stage/daily_words.h"
#include "puzzle/stage/stage_file.h"

namespace palvoro {
namespace {

std::vector<int> DrawDailyLayout(E_DailyPuzzleDifficulty difficulty) {
  const auto& layouts = KX_DT_Dailyword::GetDailyWordMapData(difficulty);
  // Layouts are numbered from 1, so with 4 of them the draw gives 1 to 4. If no row has the number
  // drawn, the list of lengths stays empty.
  const int drawn = Rng().Range(1, static_cast<int>(layouts.size()) + 1);
  std::vector<int> lengths;
  for (const DailyLayoutRow* layout : layouts)
    if (layout->idx == drawn) std::ranges::copy(layout->WordLengths(), std::back_inserter(lengths));
  return lengths;
}

}  // namespace

int LogicManager::CurStage() const {
  return m_dailyPuzzle ? QFCommon::DAILY_PUZZLE_KEY : Player().CurrentStage();
}

void LogicManager::SetStage(int stage) {
  // The board ignores touches until this is set, from wherever the first stage is started.
  Player().SetFirstMainGameTuto(true);
  StoryMode = false;
  oldStage = m_dailyPuzzle ? QFCommon::DAILY_PUZZLE_KEY : stage;
  // The daily puzzle leaves the player's own stage alone and keeps the words that setDailyPuzzle
  // loaded.
  if (m_dailyPuzzle) return;

  Player().setStage(stage);
  CurrentStageInfoData = DT_KX_StageList::GetStageTableStageInfoData(stage);
  CurrentGroupData =
      CurrentStageInfoData ? DT_KX_StageList::GetStageTableGroupData(CurrentStageInfoData->gidx) : nullptr;
  // Without a group the tile colour and the planet keep their earlier values.
  if (CurrentGroupData) {
    stageTileBGColor = CurrentGroupData->tilebgcolor;
    Player().SetPlanet_Start(CurrentGroupData->idx);
  }
  CurrentStageWordList = GetStageData(stage);
}

void LogicManager::SetStoryStage(int stage) {
  Player().SetFirstMainGameTuto(true);
  // Unlike SetStage, this drops the daily flag itself; otherwise CurStage would go on giving the
  // daily key.
  m_dailyPuzzle = false;
  StoryMode = true;
  oldStage = stage;
  CurrentStageInfoData = DT_KX_Storymode::GetStageTableStageInfoData(stage);
  CurrentGroupData = nullptr;
  if (const StageRow* row = CurrentStageInfoData)
    Player().SetCurStoryStage(row->gidx, row->sub_order_idx, true);
  // Must follow the row lookup above, because the file is chosen by CurrentStageInfoData; without
  // a row the list is empty.
  CurrentStageWordList = GetStoryStageData();
}

void LogicManager::SetAllWordList(const std::vector<Stage>& inStageList) {
  AllAnswerList.clear();
  for (const Stage& row : inStageList)
    if (row.Bonus == 0) AllAnswerList.push_back(row.Word);
}

std::vector<Stage> LogicManager::GetStageData(int inStageIDX) {
  return ReadStageFile(StageSet::Normal, PuzzleLanguage(), inStageIDX);
}

std::vector<Stage> LogicManager::GetStoryStageData() const {
  if (!CurrentStageInfoData) return {};
  return ReadStageFile(StageSet::Story, PuzzleLanguage(), CurrentStageInfoData->idx);
}

// Goes through the stage file and not CurrentStageWordList, so it can be asked about a stage or
// language that is not in play. None stands for the language in use.
int LogicManager::GetAnswerCount(int inStageIDX, E_PuzzleLanguage lang) const {
  if (lang == E_PuzzleLanguage::None) lang = PuzzleLanguage();
  return static_cast<int>(
      ReadStageFile(StoryMode ? StageSet::Story : StageSet::Normal, lang, inStageIDX).size());
}

void LogicManager::setDailyPuzzle(bool setDaily) {
  m_dailyPuzzle = setDaily;
  if (!setDaily) return;
  // The clock is read once, so that year, month and day agree around midnight. This is today's
  // key; the words are looked up by the chosen day.
  const DateTime now = TimeUtils::NOW();
  nowDateForDailyPuzzle = UserDataManager::DayKey(now.Year(), now.Month(), now.Day());
  CurrentStageWordList = GetStageData_DailyPuzzle();
}

std::vector<Stage> LogicManager::GetStageData_DailyPuzzle() const {
  const auto* saved = Player().GetDailyPuzzleStageListByDay(IsDailyChooseDay, DailyChooseDifficulty);
  // A saved list wins, so the same day and difficulty bring back the same words. An empty one
  // counts as missing and is drawn again.
  if (saved && !saved->empty()) return *saved;

  std::vector<Stage> words =
      DrawDailyWords({.lengths = DrawDailyLayout(DailyChooseDifficulty),
                      .wordsOfLength = KX_DT_Dailyword::GetDailyWordWordData,
                      .ownWordPercent = DT_KX_DailyPuzzle::GetDailyPuzzleDataUserWordValue(),
                      .anyClearedStage = [] { return GetStageData(Rng().Range(1, Player().LastStage())); }},
                     Rng());
  // The second call is given no words, so the new list has to be made the current one first.
  Player().SetCurDailyPuzzleStageList(words);
  Player().SetDailyPuzzleStageByDay(IsDailyChooseDay, DailyChooseDifficulty);
  return words;
}

}  // namespace palvoro
