// One found word in the list of bonus words. A tap looks it up.
#pragma once

#include "engine/scene/node.h"

namespace palvoro {

class Label;

class QFBonusWordSlotpref : public Component {
 public:
  static constexpr Vec2 kSize{250, 76};

  Handle<Label> wordLb;

  void Init(const std::string& word);
  void OnClickBtn();

 private:
  std::string m_word;
};

void BuildBonusWordSlotPref(Node& root);

}  // namespace palvoro
