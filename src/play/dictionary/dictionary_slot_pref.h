// One page of the dictionary: a word's definitions, which scroll when they are long.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace palvoro {

class QFDictionarySlotPref : public Component {
 public:
  int Idx = 0;
  std::string TitleText;

  Handle<Label> mainTextLb;  // hidden, since it may hold an answer that is still to be found
  Handle<Label> subTextLb;
  Handle<ScrollView> scrollView;

  void Init(const std::string& name, const std::string& text, int renderQueue);
  // Both put the text back at its start: the first at once, the second by its measured bounds.
  void SetResolution() { scrollView->MoveTo({}); }
  void DictScrollViewReposition() { scrollView->ResetPosition(); }
};

void BuildDictionarySlot(Node& root);

}  // namespace palvoro
