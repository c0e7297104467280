/*
 * Supplies what a daily puzzle is built from: board layouts by difficulty, words by length, the
 * gold it pays, and the band and milestone rows. The two Read methods load the sheets and index
 * them; the static getters then work on the loaded tables. Layouts and words are kept for several
 * puzzle languages at once, and the choice among them is made at each call, so a reference fetched
 * earlier does not follow a change of language.
 */
#include "core/tables/daily_puzzle_tables.h"

#include "core/tables/loaded_table.h"
#include "engine/base/strings.h"
#include "player/shared_data_manager.h"
#include "player/user_data_manager.h"

namespace palvoro {

std::vector<int> DailyLayoutRow::WordLengths() const {
  std::vector lengths{a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13};
  // Zeros go wherever they stand and the rest keep their order: 5, 4, 0, 3 and nine zeros become
  // 5, 4, 3.
  std::erase(lengths, 0);
  return lengths;
}

void KX_DT_Dailyword::Read(const TableFolder& files) {
  const auto readLayouts = [&](const std::string& suffix) {
    return Layouts{files.ReadSheet("map_easy" + suffix, &DailyLayoutRow::idx),
                   files.ReadSheet("map_normal" + suffix, &DailyLayoutRow::idx),
                   files.ReadSheet("map_hard" + suffix, &DailyLayoutRow::idx)};
  };
  layouts = readLayouts("");
  koreanLayouts = readLayouts("_k");
  for (size_t copy = 0; copy < words.size(); ++copy) {
    auto& [rows, byLength] = words[copy];
    // The position in `words` must agree with PuzzleCopy, which picks the entry at look-up: 0 for
    // "_en", 1 for "_kr", 2 for "_fr".
    rows = files.ReadSheet<DailyWordRow>(std::string("words") + kPuzzleSuffixes[copy]);
    // The key is LetterCount and not size(), which would count the bytes of UTF-8 text. The lists
    // point into `rows` and are appended to, so `byLength` has to be empty beforehand.
    for (const DailyWordRow* row : rows.All()) byLength[LetterCount(row->Word)].push_back(row);
  }
}

const CustomList<DailyLayoutRow>& KX_DT_Dailyword::GetDailyWordMapData(E_DailyPuzzleDifficulty difficulty) {
  const auto& table = Loaded<KX_DT_Dailyword>();
  const Layouts& lists = PuzzleLanguage() == E_PuzzleLanguage::Korean ? table.koreanLayouts : table.layouts;
  switch (difficulty) {
    case E_DailyPuzzleDifficulty::Hard: return lists.hard.All();
    case E_DailyPuzzleDifficulty::Normal: return lists.normal.All();
    // A value outside the three difficulties also gets the easy layouts, although
    // GetDailyWordGoldRewardCount pays 0 for it.
    default: return lists.easy.All();
  }
}

const CustomList<DailyWordRow>& KX_DT_Dailyword::GetDailyWordWordData(int wordLength) {
  return GroupOf(Loaded<KX_DT_Dailyword>().words[PuzzleCopy()].byLength, wordLength);
}

int KX_DT_Dailyword::GetDailyWordGoldRewardCount(E_DailyPuzzleDifficulty difficulty) {
  switch (difficulty) {
    case E_DailyPuzzleDifficulty::Easy: return 10;
    case E_DailyPuzzleDifficulty::Normal: return 30;
    case E_DailyPuzzleDifficulty::Hard: return 50;
    default: return 0;
  }
}

void DT_KX_DailyPuzzle::Read(const TableFolder& files) {
  bandRows = files.ReadSheet("dailypuzzle", &DailyBandRow::idx);
  bands = bandRows.KeyedBy(&DailyBandRow::idx);
  milestones = files.ReadSheet<MilestoneRow>("reward_list");
}

const CustomDic<int, const DailyBandRow*>& DT_KX_DailyPuzzle::GetDailyPuzzleData() {
  return Loaded<DT_KX_DailyPuzzle>().bands;
}

int DT_KX_DailyPuzzle::GetDailyPuzzleDataUserWordValue() {
  const auto& bands = GetDailyPuzzleData();
  const int lastStage = Player().LastStage();
  // The bands must be numbered from 1 without a gap: with idx 1, 2 and 4 the size is 3, so band 4
  // would not be tried. Both ends of a band's range count, the lowest idx wins where ranges
  // overlap, and a stage outside them all gives 0.
  for (int key = 1; key <= std::ssize(bands); ++key) {
    const DailyBandRow* band = bands.ValueOr(key);
    if (band && band->min_stage <= lastStage && lastStage <= band->max_stage) return band->value;
  }
  return 0;
}

CustomList<MilestoneRow> DT_KX_DailyPuzzle::GetDailyPuzzleRewardData(int gidx) {
  // The list is the caller's own, but its entries point at the table's rows.
  return AllWhere(Loaded<DT_KX_DailyPuzzle>().milestones.All(), &MilestoneRow::gidx, gidx);
}

}  // namespace palvoro
