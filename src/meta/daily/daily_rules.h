// The daily puzzles' rules that need no screen: what a win pays, and which board a start resumes.
#pragma once

#include <array>

#include "core/tables/daily_puzzle_tables.h"

namespace palvoro {

inline constexpr std::array kDailyDifficulties{E_DailyPuzzleDifficulty::Easy, E_DailyPuzzleDifficulty::Normal,
                                               E_DailyPuzzleDifficulty::Hard};
// Something for each difficulty, in that order.
template <class T>
struct PerDifficulty : std::array<T, kDailyDifficulties.size()> {
  T& operator[](E_DailyPuzzleDifficulty difficulty) { return this->at(static_cast<size_t>(difficulty)); }
};

// The wins at which the month's bar is full.
inline constexpr int kMonthlyWinGoal = 80;

int CountDailyWins(int year, int month);

// Makes that day's puzzle the one to be played. The half-played board is kept only if it is this very
// puzzle's.
void ChooseDailyPuzzle(int year, int month, int day, E_DailyPuzzleDifficulty difficulty);

// A star and the difficulty's gold. Saves.
void PayDailyWin(E_DailyPuzzleDifficulty difficulty);
// Marks the milestones that the wins have newly reached as received, and hands them over to be paid.
CustomList<MilestoneRow> TakeReachedMilestones();
// The shop index of the dearest skin that the player's stars cover, or 0.
int DearestStarSkin();

}  // namespace palvoro
