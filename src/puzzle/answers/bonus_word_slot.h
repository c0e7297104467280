// One found word in the list of bonus words. A tap looks it up.
#pragma once

#include "engine/scene/node.h"

namespace palvoro {

class Label;
class Sprite;

class QFBonusWordSlotpref : public Component {
 public:
  static constexpr Vec2 kSize{250, 76};

  Handle<Label> wordLb;
  Handle<Sprite> goldIcon;  // the word counted towards the gold of the bonus gauge

  void Init(const std::string& word, bool earnedGold = false);
  void OnClickBtn();

 private:
  std::string m_word;
};

void BuildBonusWordSlotPref(Node& root);

}  // namespace palvoro
