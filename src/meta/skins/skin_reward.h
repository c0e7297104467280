// Shows off a skin that the player's stars have just earned. It grants nothing. Its opener sends EnterInit
// with a flag that is ignored, the skin's shop index and the name of a background.
#pragma once

#include "core/popup/popup.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace palvoro {

class SkinReward : public QFCommonUIPopup {
 public:
  Handle<Node> spineParent;  // holds the next two, and is shown once the rest has faded in
  Handle<Node> petParent;
  Handle<Node> travellerParent;
  Handle<Panel> bgPanel;
  Handle<Sprite> bgTexture;
  Handle<Label> subDescLb;
  Handle<Node> spineAndBtnWidget;

  // Runs when the popup has gone, however it was closed.
  void SetCloseCallback(Callback action) { closeCallback = std::move(action); }
  void OnClickOK() { OnClickButton_Close(true); }
  void HandleGameEvent(GameEvent& ge) override;
  // It stays above the top bar, wherever it is in the stack of popups.
  void SetRenderQueue(int& renderQueue) override;

 private:
  void Load_Popup() override { RegisterGameEvent(GameEventType::EnterInit); }
  void Destroy_Popup() override { Call(std::exchange(closeCallback, nullptr)); }

  Callback closeCallback;
};

void BuildSkinRewardPopup(Node& root);

}  // namespace palvoro
