// Decides when a tutorial starts. Screens report their moments to it, and it starts the first unseen row of
// the tutorial table whose condition holds, in a popup or on the overlay. One row runs at a time, and it
// counts as seen from its start.
#pragma once

#include "core/tables/guidance_tables.h"
#include "engine/scene/node.h"
#include "engine/scene/singleton.h"

namespace palvoro {

class QFTutorial;

enum class E_TutoGidxEnum { MainGame = 1, Lobby = 2 };

inline bool BelongsTo(const TutorialRow& row, E_TutoGidxEnum group) {
  return row.gidx == static_cast<int>(group);
}

class TutorialManager : public Component, public Singleton<TutorialManager> {
 public:
  static constexpr int kAnyGroup = -1;

  bool tutorialOn = true;
  const TutorialRow* currentTutorialData = nullptr;

  // The lobby and the play screen ask this before they report a moment.
  bool TutorialOn() const { return tutorialOn; }
  bool TutorialProcessing() const { return currentTutorialData != nullptr; }

  // Tries the rows of a type or, given a group, all rows of that group. Tells whether one has started.
  bool CheckTutorial(const std::string& type, const std::string& value1 = "", int gidx = kAnyGroup,
                     bool isBonusWord = false);
  // Makes the first row of a type current without showing or recording it, for a popup that replays it.
  void SetTutorialTableData(const std::string& type);
  void StartTutorial();
  void FinishTutorial();

  // A step of the play screen is running for a player who has yet to meet the first hint.
  bool TutorialDescCheck() const;

 private:
  bool ShowOverlay();

  Handle<QFTutorial> TutorialUI;
};

// Whether the stage at this place in the journey, as a table writes it, has been cleared. Text that is no
// number names no stage.
bool IsStageOrderCleared(std::string_view order);

}  // namespace palvoro
