// Three small effects around found words. Each removes itself at the end of its flight.
#pragma once

#include "puzzle/board/game_slot_pref.h"

namespace palvoro {

class ParticleSystem;

// A bonus word that flies to the bonus button as a whole, and is counted when it gets there.
class QFBonusWordTweenPref : public Component {
 public:
  Handle<Label> answerLabel;

  void PlayTween(const std::string& text);
  void OnFinishedTween();
};

// A UFO that has passed over a word: it opens the word's first tile and collects the butterfly's gold.
class QFUfoPref : public Component {
 public:
  void SetData(TileList listPref, bool isLast);
  void OnFinishedTween();

 private:
  TileList finalSlotPrefList;
  bool m_lastUfo = false;
};

// The butterflies that mark a tile with bonus gold.
class QFButterFlyPref : public Component {
 public:
  Handle<ParticleSystem> ButterFlyParticleSystem;

  void SetParticleScale();
  void OnFinishedTween();
};

void BuildBonusWordTweenPref(Node& root);
void BuildUfoPref(Node& root);
void BuildButterFlyPref(Node& root);

}  // namespace palvoro
