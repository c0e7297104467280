// The letters of a found word fly from their tiles to where the word belongs.
#pragma once

#include "puzzle/answers/answer_slot_pref.h"
#include "puzzle/board/game_slot_pref.h"

namespace palvoro {

struct LetterFlight {
  Vec2 target;         // in world units
  float endScale = 1;  // of the flying letter, which starts as large as its tile
  float sway = 0.05f;  // how far to the side it passes below the target
};

// The letter swings in from below the target in 0.9 s; it is gone just after `onLanded`. It goes with its
// tile.
void FlyLetter(GameSlotPref& tile, LetterFlight flight, Callback onLanded);

// For a letter that flies to the bonus button: has it counted there.
void OnBonusLetterLanded();

// A letter of a word, and where it stands in world units.
struct LetterPlace {
  std::string letter;
  Vec2 position;
};

// For each tile the first place with its letter that no earlier tile has taken; failing that, the origin.
std::vector<Vec2> FlightTargets(const TileList& tiles, std::vector<LetterPlace> places);
std::vector<Vec2> FlightTargets(const TileList& tiles, const std::vector<Handle<KXAnswerSlotPref>>& slots);

void BuildWordTweenPref(Node& root);

}  // namespace palvoro
