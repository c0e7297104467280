// The row of one answer: blank cells until the word is found, then the word in cream cells on a coloured
// plate that can be tapped to look it up. Rows stand side by side in lines.
#pragma once

#include "puzzle/answers/answer_slot_pref.h"

namespace palvoro {

class Button;
class Layout;
class Widget;

class KXAnswerSlotGrid : public GameEventHandler {
 public:
  // The state of gridAnimator that celebrates the find.
  static constexpr char kSuccessState[] = "answerslot_succece";

  Handle<Widget> extent;  // the room that the row takes in its line
  Handle<Node> tableTransForm;
  Handle<Node> answerLb;     // the open row's letters
  Handle<Node> filledCells;  // and the cells under them
  Handle<Sprite> answerSlotBg;
  Handle<Button> answerBtn;
  Handle<Animator> gridAnimator;
  Handle<Sprite> answerLine;  // marks a word that can be formed now
  int AnswerLineAddWidth = 70;
  int AnswerLineAddHeight = 72;

  std::string answer;
  bool openGrid = false;

  void OnCreate() override;
  void HandleGameEvent(GameEvent& ge) override;

  // Makes the cells, hidden if the word was found before, and returns them.
  std::vector<Handle<KXAnswerSlotPref>> SetChildObj(const std::string& word, bool isFind, bool isCoinWord);
  // Opens the row.
  void SetUp(const std::string& word, int wordLength);
  // For the dictionary panel.
  void SetFocus(bool focus);
  void AnswerSlotGridLine();
  void OnClickButton();

 private:
  void ShowLine(bool shown);
};

// One line of rows.
class KXAnswerSlotGroup : public GameEventHandler {
 public:
  Handle<Layout> table;

  void OnCreate() override;
  void HandleGameEvent(GameEvent& ge) override;
  void Setup();
};

void BuildAnswerSlotGrid(Node& root);
void BuildAnswerSlotGroup(Node& root);
// The parent that LogicManager::MakeAnswerSlotList wants: it stacks the lines around its centre.
Layout& BuildAnswerLines(Node& sizeScaler);

}  // namespace palvoro
