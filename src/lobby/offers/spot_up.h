// Decides which of the shop's offers, if any, the lobby puts before the player on an entry.
#pragma once

#include <optional>

#include "core/tables/shop_table.h"
#include "player/player_enums.h"

namespace palvoro {

struct SpotUp {
  ADTypeList kind;
  const ProductRow* product;
};

// How often an offer is considered at all.
struct SpotUpGate {
  static SpotUpGate FromTable();
  // `entry` counts the lobby's entries in this run, from 1.
  bool Passes(int passedToday, int entry) const;

  int perDay;
  int everyNthEntry;
  int percent;
};

// Package, bundle and the removal of advertisements take turns. A limited offer's time starts when it is
// chosen, unless it is running already.
std::optional<SpotUp> ChooseSpotUp();

// A debugging aid: logs the first bundle's times if a bundle could be offered now.
void DoubleCheck();

}  // namespace palvoro
