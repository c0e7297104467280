// One letter on the letter wheel.
#pragma once

#include "puzzle/wheel/wheel_state.h"

namespace palvoro {

class Label;
class Sprite;
class TweenTransform;

class WordButton : public Component {
 public:
  Handle<Label> btnLabel;
  Handle<Sprite> backGround;  // shown while the letter is chosen
  Handle<TweenTransform> tweenTransform;

  E_BtnDir Direction = E_BtnDir::UP;
  std::string FromWord;  // the letter that a shuffle is bringing here
  bool AlreadyClicked = false;

  void Init(E_BtnDir inDirection, int inTotalWordCount);
  const std::string& Word() const;
  void SetWord(const std::string& letter);

  // Sends the present letter off to another button.
  void StartTween(Node& toTransform);
  void OnFinishedEnd();

  void OnDragStart_WordBtn();
  void OnDragOver_WordBtn();
  void OnDragEnd_WordBtn();

 private:
  void SetUI_OnDrag();
  void Choose();
  void StepBack() const;
  void SetChosen(bool chosen);

  size_t totalWordAnswerCount = 0;
};

void BuildWordBtnPref(Node& root);

}  // namespace palvoro
