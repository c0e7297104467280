// One letter's cell in a row of answer slots. It starts blank; a hint can show its letter, and on the stage's
// coin word it carries a coin that is paid when the word is found.
#pragma once

#include "core/events/game_event_handler.h"

namespace palvoro {

class KXAnswerSlotGrid;
class Label;
class ParticleSysCallback;
class Sprite;
class Animator;

// The side of a cell, and the distance between two.
inline constexpr float kAnswerSlotSize = 64;

class KXAnswerSlotPref : public GameEventHandler {
 public:
  Handle<Label> wordLb;
  Handle<Sprite> bgSpriteBlack;
  Handle<Sprite> bgSpriteWhite;
  Handle<Node> hintEffect;
  Handle<Node> coinIcon;
  Handle<Animator> animator;
  Handle<ParticleSysCallback> particleCallback;

  int idx = 0;
  std::string word;  // its letter
  std::string fullWord;
  Handle<KXAnswerSlotGrid> parentGrid;
  bool isShowed = false;
  bool isCoinWord = false;

  void HandleGameEvent(GameEvent& ge) override;

  // The cell stays unseen until PlayAppearAnim, or the event AnswerSlotPrefAppear.
  void SetUpSlotPref(const std::string& inWord, bool isBlackBg, const std::string& inFullWord,
                     KXAnswerSlotGrid* parent = nullptr, bool coinWord = false, int idxIn = 0);
  void PlayAppearAnim();
  void SetWord(const std::string& letter);
  // A flying letter has landed here.
  void SetShown();
  void ShotHint();
  void hideHint();
  void HideCoin();
  static void RepositionTable();

 private:
  void WhenCorrentThisAnswer(GameEvent& ge);
  void AddCoin();
  void OnParticleSystemStopped();
};

void BuildAnswerSlotPref(Node& root);

}  // namespace palvoro
