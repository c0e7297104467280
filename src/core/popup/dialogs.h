// The two dialogs that every notice and every question of the game is shown in. PopupManager opens them.
#pragma once

#include "core/popup/popup.h"

namespace palvoro {

class Label;

// The back key closes it without running its action.
class QFPopupOneButton : public QFPopup {
 public:
  Handle<Label> nameLabel;
  Handle<Label> descLabel;
  Handle<Label> btnLabel;
  Handle<Label> unstableNetwork;  // optional

  void Init_OneButtonPopup(const std::string& name, const std::string& desc, const std::string& btnName,
                           Callback action, bool showUnstableNetwork);
  void OnClickButton1();
  void HandleGameEvent(GameEvent& ge) override;

 private:
  void Load_Popup() override;

  Callback action1;
};

// The back key and the corner button close it without running either action.
class QFPopupTwoButton : public QFCommonUIPopup {
 public:
  // Each is optional. A button's picture is on its label's parent.
  Handle<Label> nameLabel;
  Handle<Label> descLabel;
  Handle<Label> btnOneLabel;
  Handle<Label> btnTwoLabel;
  Handle<Node> escBtnObj;

  void Init_TwoButtonPopup(const std::string& name, const std::string& desc, const std::string& oneBtnName,
                           const std::string& twoBtnName, Callback oneAction, Callback twoAction,
                           bool visibleESCbtn, bool enableAnimation);
  void OnClickOneBtn() { Answer(action1); }
  void OnClickTwoBtn() { Answer(action2); }

  // The back key runs this instead of closing the dialog.
  void SetBackBtnAction(Callback action);
  // For when the second button is the one to stress.
  void SwapBtnColor();

  void BackButtonClosePopup() override;

 private:
  void Answer(Callback& action);

  Callback action1;
  Callback action2;
  Callback backBtnAction;
  bool m_enableAnimation = true;
};

void BuildOneButtonDialog(Node& root);
void BuildTwoButtonDialog(Node& root);

}  // namespace palvoro
