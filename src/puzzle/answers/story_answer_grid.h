// The box around a hidden word of a story sentence. While the word can be formed on the board it takes the
// theme's colour and shows how many letters the word has.
#pragma once

#include "core/events/game_event_handler.h"
#include "puzzle/rules/word_search.h"

namespace palvoro {

class Label;
class Sprite;

class KXStoryAnswerGrid : public GameEventHandler {
 public:
  Handle<Sprite> w;
  Handle<Sprite> countBg;
  Handle<Label> lb;

  void HandleGameEvent(GameEvent& ge) override;
  void Init(Label& target);
  void CheckAnswer(const std::vector<SelectableWord>& selectableLists);

 private:
  Handle<Label> toWatch;
};

void BuildStoryAnswerGrid(Node& root);

}  // namespace palvoro
