// What the running game tells the headless driver and the scenario tests about itself.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/geometry.h"

namespace palvoro::probe {

struct Tile {
  std::string letter;
  int row = 0;  // from the bottom
  int col = 0;
  Vec2 point;  // its centre, in pixels from the top left
};

// The stage's board or the prologue's. It has no tiles where there is none.
struct Board {
  int stage = 0;
  bool ready = false;  // a drag would count now
  std::vector<Tile> tiles;
  std::vector<std::string> unfound;  // answers, spelt as on the tiles
};

struct Event {
  std::string name;
  std::vector<std::pair<std::string, std::string>> params;
};

std::string SceneName();
// The name of the E_CurrentUI member.
std::string ScreenName();
// Template names, topmost last.
std::vector<std::string> Popups();
Board CurrentBoard();

// The sound ids played, and the analytics events sent, since the last call.
std::vector<std::string> TakeSounds();
std::vector<Event> TakeEvents();

// Logs, at debug level and whenever it changes, what a player could reach: the screen, the popups, the
// buttons and the board, as one line of JSON after "reach ". Tests of the real window read it from the log.
void TraceWhatCanBeReached();

}  // namespace palvoro::probe
