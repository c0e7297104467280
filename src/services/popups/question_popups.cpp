/*
 * Carries out the answers to the three questions: each is acted on first, and then the popup
 * closes.
 */
#include "services/popups/question_popups.h"

#include "player/user_data_manager.h"
#include "services/social/facebook_manager.h"

namespace palvoro {

void QFPopupEvaluate::Answer(const Callback& action) {
  // A second tap while the popup closes would otherwise run the action twice.
  if (IsClosing()) return;
  Call(action);
  OnClickButton_Close(true);
}

void QFPopupAskPush::HandleGameEvent(GameEvent& ge) {
  if (ge.eventType == GameEventType::AutoRun) return OnClickButton_Disagree();
  // The first event is EnterInit, which brings the stage number; from then on the popup listens
  // for AutoRun instead, which answers no.
  UnregisterGameEvent(GameEventType::EnterInit);
  RegisterGameEvent(GameEventType::AutoRun);
  checkStageNum = ge.ReadInt();
}

void QFPopupAskPush::Answer(bool agreed) {
  if (IsClosing()) return;
  Player().SetPushOn(agreed);
  OnClickButton_Close(true);
}

void QFPopupConnectFB::OnClickConnect() {
  FacebookManager::FBLogin(true);
  OnClickButton_Close(true);
}

}  // namespace palvoro
