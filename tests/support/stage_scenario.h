// The fixture for scenarios on the play screen: it gets there, and finds words other than the answers.
#pragma once

#include "play/screen/game_scene.h"
#include "support/scenario.h"

namespace palvoro {

class StageScenario : public Scenario {
 protected:
  // Long enough for a word's letters to land and its row to open.
  static constexpr double kFlightSeconds = 1.3;

  // From the lobby, and waits for the board.
  void StartOnStage(int stage, const std::function<void()>& prepare = {});
  void TapPlay();

  // After a story stage's last word: sits out the advertisement that may come first, until the story's
  // result can be left.
  void WaitForStoryResult();

  void DragWrongWord();
  // One not found before, if the board has one as it lies.
  std::optional<std::string> FindBonusWord();
  // One not found before. The board is shuffled, at no cost to the player, until it has one.
  std::string DragBonusWord();

  static QFGameScene& PlayScreen() { return QFGameScene::Instance(); }
  static void SetBalance(E_ItemType item, int amount);
};

}  // namespace palvoro
