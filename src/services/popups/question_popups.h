// Three popups that each put one question to the player. An answer closes them, and an automatic run says no.
#pragma once

#include "core/popup/popup.h"

namespace palvoro {

// Will you rate the game?
class QFPopupEvaluate : public QFCommonUIPopup {
 public:
  Callback onClickYes;
  Callback onClickNo;

  void OnClickYes() { Answer(onClickYes); }
  void OnClickNo() { Answer(onClickNo); }
  void HandleGameEvent(GameEvent&) override { OnClickNo(); }

 private:
  void Load_Popup() override { RegisterGameEvent(GameEventType::AutoRun); }
  void Answer(const Callback& action);
};

// May the game remind you?
class QFPopupAskPush : public QFCommonUIPopup {
 public:
  int checkStageNum = 0;  // the stage at which it was asked

  void OnClickButton_Agree() { Answer(true); }
  void OnClickButton_Disagree() { Answer(false); }
  void HandleGameEvent(GameEvent& ge) override;

 private:
  void Load_Popup() override { RegisterGameEvent(GameEventType::EnterInit); }
  void Answer(bool agreed);
};

// Will you link an account?
class QFPopupConnectFB : public QFCommonUIPopup {
 public:
  void OnClickConnect();
};

void BuildEvaluatePopup(Node& root);
void BuildAskPushPopup(Node& root);
void BuildConnectPopup(Node& root);

}  // namespace palvoro
