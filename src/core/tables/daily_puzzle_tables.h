// What daily puzzles are made of, and the milestones that a month of them pays.
#pragma once

#include <array>

#include "core/data/record.h"
#include "core/tables/sheet.h"
#include "player/player_enums.h"

namespace palvoro {

namespace DataTable::DailyWord::DailyWordDataTable {
// A board's layout: the lengths of its answers, 0 where there is none.
struct MapData {
  RECORD;
  int FIELD(idx);
  int FIELD(a1);
  int FIELD(a2);
  int FIELD(a3);
  int FIELD(a4);
  int FIELD(a5);
  int FIELD(a6);
  int FIELD(a7);
  int FIELD(a8);
  int FIELD(a9);
  int FIELD(a10);
  int FIELD(a11);
  int FIELD(a12);
  int FIELD(a13);

  // Without the zeros.
  std::vector<int> WordLengths() const;
};

struct WordData {
  RECORD;
  std::string FIELD(Word);
  std::string FIELD(Dictionary);
};
}  // namespace DataTable::DailyWord::DailyWordDataTable
using DailyLayoutRow = DataTable::DailyWord::DailyWordDataTable::MapData;
using DailyWordRow = DataTable::DailyWord::DailyWordDataTable::WordData;

struct DummyDailyWord {
  std::string word;
  std::string dictionaryWord;
};

class KX_DT_Dailyword {
 public:
  // French puzzles use the English layouts.
  static const CustomList<DailyLayoutRow>& GetDailyWordMapData(E_DailyPuzzleDifficulty difficulty);
  static const CustomList<DailyWordRow>& GetDailyWordWordData(int wordLength);
  static int GetDailyWordGoldRewardCount(E_DailyPuzzleDifficulty difficulty);

  void Read(const TableFolder& files);

 private:
  struct Layouts {
    Sheet<DailyLayoutRow> easy, normal, hard;
  };
  struct Words {
    Sheet<DailyWordRow> rows;
    CustomDic<int, CustomList<DailyWordRow>> byLength;
  };

  Layouts layouts;
  Layouts koreanLayouts;
  std::array<Words, 3> words;
};

namespace DataTable::DailyPuzzle::DailyPuzzleDataTable {
struct Data {
  RECORD;
  int FIELD(idx);
  int FIELD(min_stage);
  int FIELD(max_stage);  // included
  int FIELD(value);
};

struct RewardData {
  RECORD;
  int FIELD(idx);
  int FIELD(gidx);  // the month
  int FIELD(sub_idx);
  int FIELD(need_starct);
  int FIELD(itm_type);  // an E_ItemType
  int FIELD(itm_v1);
  std::string FIELD(reward_pic);
};
}  // namespace DataTable::DailyPuzzle::DailyPuzzleDataTable
using DailyBandRow = DataTable::DailyPuzzle::DailyPuzzleDataTable::Data;
using MilestoneRow = DataTable::DailyPuzzle::DailyPuzzleDataTable::RewardData;

class DT_KX_DailyPuzzle {
 public:
  static const CustomDic<int, const DailyBandRow*>& GetDailyPuzzleData();
  // The percentage of a daily puzzle's words to take from the stages that the player has cleared.
  static int GetDailyPuzzleDataUserWordValue();
  static CustomList<MilestoneRow> GetDailyPuzzleRewardData(int gidx);

  void Read(const TableFolder& files);

 private:
  Sheet<DailyBandRow> bandRows;
  CustomDic<int, const DailyBandRow*> bands;
  Sheet<MilestoneRow> milestones;
};

}  // namespace palvoro
