/*
 * Gives a word's label a tap area of its own size and a disabled button; SetWord stores the answer
 * and enables it, and a tap passes that answer to LookUpAnswer.
 */
#include "play/dictionary/story_for_dict.h"

#include "puzzle/answers/look_up.h"

namespace palvoro {

StoryForDict& StoryForDict::AddTo(Widget& word) {
  Node& node = word;
  auto& link = node.Add<StoryForDict>();
  node.Add<BoxCollider>(word.Size());
  link.btn = node.Add<Button>(ACTION(link, OnClickButton));
  link.btn->SetEnabled(false);
  return link;
}

void StoryForDict::SetWord(const std::string& word) {
  btn->SetEnabled(true);
  answer = word;
}

void StoryForDict::OnClickButton() { LookUpAnswer(answer); }

}  // namespace palvoro
