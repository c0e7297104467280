// The board that is on screen, be it a stage's or the prologue's, as the headless driver and the tests see
// it. A board calls BecomeInstance when its tiles have been laid.
#pragma once

#include "engine/scene/singleton.h"
#include "puzzle/board/game_slot_pref.h"

namespace palvoro {

class PlayableBoard : public Singleton<PlayableBoard> {
 public:
  virtual const TileList& Tiles() const = 0;
  // Spelt as on the tiles.
  virtual std::vector<std::string> UnfoundWords() const = 0;
  // A drag would count now, if nothing covers the tiles.
  virtual bool IsReady() const = 0;

 protected:
  ~PlayableBoard() = default;
};

}  // namespace palvoro
