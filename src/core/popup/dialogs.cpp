/*
 * Fills the two standard dialogs and turns their buttons into callbacks. The Init methods store
 * texts and actions after the popup has been loaded; a press then runs the stored action and
 * closes the popup through OnClickButton_Close. IsClosing guards the presses, so a button does
 * nothing once the close has begun.
 */
#include "core/popup/dialogs.h"

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace palvoro {
namespace {

void Show(Label* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void QFPopupOneButton::Init_OneButtonPopup(const std::string& name, const std::string& desc,
                                           const std::string& btnName, Callback action,
                                           bool showUnstableNetwork) {
  if (!name.empty()) nameLabel->SetText(name);
  // Set even when empty: ShowUnstableNetwork passes no text, which blanks this label while
  // unstableNetwork shows its own message in the same place.
  descLabel->SetText(desc);
  btnLabel->SetText(btnName);
  action1 = std::move(action);
  if (unstableNetwork) unstableNetwork->SetActive(showUnstableNetwork);
}

void QFPopupOneButton::Load_Popup() { RegisterGameEvent(GameEventType::AutoRun); }

void QFPopupOneButton::HandleGameEvent(GameEvent&) { OnClickButton1(); }

void QFPopupOneButton::OnClickButton1() {
  if (IsClosing()) return;
  Call(action1);
  OnClickButton_Close(true);
}

void QFPopupTwoButton::Init_TwoButtonPopup(const std::string& name, const std::string& desc,
                                           const std::string& oneBtnName, const std::string& twoBtnName,
                                           Callback oneAction, Callback twoAction, bool visibleESCbtn,
                                           bool enableAnimation) {
  if (!name.empty()) Show(nameLabel, name);
  Show(descLabel, desc);
  Show(btnOneLabel, oneBtnName);
  Show(btnTwoLabel, twoBtnName);
  action1 = std::move(oneAction);
  action2 = std::move(twoAction);
  if (escBtnObj) escBtnObj->SetActive(visibleESCbtn);
  // Applies only to closing by an answer; the corner button passes true itself.
  m_enableAnimation = enableAnimation;
}

void QFPopupTwoButton::Answer(Callback& action) {
  if (IsClosing()) return;
  // The action is taken out of its field before it runs, so a press from within it cannot run it
  // twice.
  Call(std::exchange(action, nullptr));
  OnClickButton_Close(m_enableAnimation);
}

void QFPopupTwoButton::SetBackBtnAction(Callback action) {
  if (action) backBtnAction = std::move(action);
}

void QFPopupTwoButton::BackButtonClosePopup() {
  // The action is kept after the call and the dialog stays open unless the action closes it, so a
  // second back press can run it again.
  if (backBtnAction)
    Call(backBtnAction);
  else
    QFCommonUIPopup::BackButtonClosePopup();
}

// A button's colour is in its picture, and its label has an outline to match.
void QFPopupTwoButton::SwapBtnColor() {
  if (!btnOneLabel || !btnTwoLabel) return;
  std::swap(btnOneLabel->color, btnTwoLabel->color);
  std::swap(btnOneLabel->outlineColor, btnTwoLabel->outlineColor);
  std::swap(btnOneLabel->outlineWidth, btnTwoLabel->outlineWidth);

  Sprite* one = btnOneLabel->GetNode().GetInParents<Sprite>();
  Sprite* two = btnTwoLabel->GetNode().GetInParents<Sprite>();
  if (!one || !two) return;
  const PictureRef firstPicture = one->GetPicture();
  one->SetPicture(two->GetPicture());
  two->SetPicture(firstPicture);
}

}  // namespace palvoro
