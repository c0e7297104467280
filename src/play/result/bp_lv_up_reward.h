// Announces a new level or a mission that was kept. It grants nothing: its button runs the opener's action.
#pragma once

#include "core/popup/popup.h"
#include "engine/ui/label.h"

namespace palvoro {

class QFBPLvUpReward : public QFCommonUIPopup {
 public:
  enum class RewardType { Lv, Time, Miss, Try };

  Handle<Label> bpLvLabel;
  Handle<Label> descLb;
  Handle<Node> lvIcon;
  Handle<Node> tryIcon;
  Handle<Node> missIcon;
  Handle<Node> timeIcon;

  // The action runs once, from the button or the back key.
  void SetBtnAction(Callback action, RewardType type);
  void SetBpLv(int level) { bpLvLabel->SetText(std::to_string(level)); }
  void OnClickButton();
  void BackButtonClosePopup() override { OnClickButton(); }
  void HandleGameEvent(GameEvent& ge) override;

 private:
  void Load_Popup() override { RegisterGameEvent(GameEventType::AutoRun); }

  Callback btnAction;
};

void BuildLevelUpPopup(Node& root);

}  // namespace palvoro
