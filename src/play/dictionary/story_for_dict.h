// Makes a found word of a story sentence open the dictionary when it is tapped.
#pragma once

#include "engine/ui/button.h"

namespace palvoro {

class StoryForDict : public Component {
 public:
  // Adds the button, which does nothing until SetWord, to the word's label.
  static StoryForDict& AddTo(Widget& word);

  void SetWord(const std::string& word);
  void OnClickButton();

 private:
  Handle<Button> btn;
  std::string answer;
};

}  // namespace palvoro
