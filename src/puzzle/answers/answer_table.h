// The answer side of the play screen: the word being dragged, and the rows of answer slots. In the story a
// sentence takes the rows' place, with the answers hidden in it.
#pragma once

#include "core/events/game_event_handler.h"
#include "puzzle/rules/story_sentence.h"
#include "puzzle/rules/word_search.h"

namespace palvoro {

class Label;
class Layout;
class Sprite;
class TableLayout;
class Widget;

class QFAnswerTable : public GameEventHandler {
 public:
  Handle<Node> sizeScaler;
  Handle<Layout> answerSlotGroup;

  Handle<Node> draggedWord;
  Handle<Sprite> answerWordBg;
  Handle<Sprite> answerWordRim;
  Handle<TableLayout> answerLb;
  Handle<Label> orginAlphabet;

  Handle<Widget> widget;  // the room for the sentence
  Handle<Sprite> storyBg;
  Builder hintEffectPref;
  Handle<Label> originLB;  // measures the sentence, whose pieces are copies of it

  void OnCreate() override;
  void HandleGameEvent(GameEvent& ge) override;

  // Destroys the rows.
  void DestroyChildren();
  // Builds them.
  void AnswerSlotReposition();
  // Shows the word being dragged.
  void UpdateAnswer();

 private:
  // ---- The story: answer_table_story.cpp
  void CreateStoryAnswerTable();
  void ClearStory();
  void PlaceSentence(const std::vector<SentenceLine>& lines, float lineHeight);
  void RevealLetter(Label& label);
  void CreateWordTweenPref(GameEvent& ge);
  static void OpenStoryWord(Label& label);
  void ShowHint(bool isThunder, bool isPet, const std::vector<SelectableWord>& formable);
  Label* FindAnswer(const std::string& word) const;

  std::vector<Handle<Label>> alphabetList;
  std::vector<Handle<Label>> answers;  // the hidden words, in the sentence's order
  Handle<Node> parentForStory;
};

// The rows or the sentence take up to 700 by 200 units around `position`. The dragged word is a pill, 76
// high, around `draggedWordPosition`.
QFAnswerTable& BuildAnswerTable(Node& parent, Vec2 position, Vec2 draggedWordPosition);

}  // namespace palvoro
