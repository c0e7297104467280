// The letter wheel: a second way to spell a word, by dragging across three to seven letters in a ring while a
// line follows the finger. No screen shows it at present, and what it spells is not judged.
#pragma once

#include <array>

#include "core/events/game_event_handler.h"
#include "puzzle/wheel/wheel_state.h"

namespace palvoro {

class Animator;
class Panel;

class QFBtnTable : public GameEventHandler {
 public:
  static constexpr char kTutorialState[] = "wheel_tutorial";

  Handle<Node> tableObj;                   // holds the lines
  std::array<Handle<Node>, 8> wordBtnArr;  // by E_BtnDir
  Handle<Animator> tutorialAnimation;
  Handle<Panel> mainPanel;
  // The buttons that the tutorial points at, on the first stage.
  Handle<Node> Tutorial_ButtonC;
  Handle<Node> Tutorial_ButtonA;
  Handle<Node> Tutorial_ButtonR;

  void OnCreate() override;
  void HandleGameEvent(GameEvent& ge) override;

  // Takes the current stage's letters.
  void Init();
  // Deals the letters anew; with `shuffle` they are seen to change places.
  void RefBtnWord(bool shuffle);
  void AllBtnRefresh();

 private:
  void OnFrame() override;
  void SetBtnLocation();
  std::vector<std::string> RandShuffleStringList();
  void CreateLine(Vec2 pos);
  void ResolutionLine();
  Node& AnchorAt(E_BtnDir place) const { return *wordBtnArr[static_cast<size_t>(place)]; }

  std::optional<int> originRenderQ;
  std::vector<std::string> m_btnStringList;
  std::vector<Handle<WordButton>> m_wordBtnList;
  std::vector<std::string> tmpRand;  // the last deal, which the next must differ from
};

void BuildBtnTable(Node& root);
void BuildLineRender(Node& root);

}  // namespace palvoro
