/*
 * Shows the icon for the reward type and lets the button run the stored action and close the
 * popup.
 */
#include "play/result/bp_lv_up_reward.h"

namespace palvoro {

void QFBPLvUpReward::SetBtnAction(Callback action, RewardType type) {
  btnAction = std::move(action);
  lvIcon->SetActive(type == RewardType::Lv);
  timeIcon->SetActive(type == RewardType::Time);
  missIcon->SetActive(type == RewardType::Miss);
  tryIcon->SetActive(type == RewardType::Try);
  if (type != RewardType::Lv) descLb->SetCaption("caption312");
}

void QFBPLvUpReward::OnClickButton() {
  // The action is taken out before it runs, so a second click finds none.
  Call(std::exchange(btnAction, nullptr));
  OnClickButton_Close(true);
}

void QFBPLvUpReward::HandleGameEvent(GameEvent& ge) {
  if (ge.eventType == GameEventType::AutoRun && btnAction) OnClickButton();
}

}  // namespace palvoro
