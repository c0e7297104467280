// Offers gold, or a lightning hint, for an advertisement. It is also the gate that every interstitial passes.
#pragma once

#include "core/popup/popup.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "services/ads/interstitial_type.h"
#include "services/analytics/event_names.h"

namespace palvoro {

class QFPopupFreeCoin : public QFCommonUIPopup {
 public:
  Handle<Label> title;
  Handle<Node> coinParent;
  Handle<Node> goldObj;  // where the coins fly from
  Handle<Label> goldLb;
  Handle<Label> descLbForLighting;
  Handle<Button> videoBtn;
  Handle<Sprite> videoBtnSprite;
  Handle<Node> btnCloseObj;
  Handle<Node> btnLbObj;
  Handle<Node> btnIconObj;

  // For the opener to call at once. The pet's balloon pays more gold, or with `thunder` a hint.
  void SetFreeCoinPopup(bool mainGamePet, bool thunder);
  void OnClick_VideoBtn() { StartRoutine(StartFreeCoinAnim()); }
  void OnClick_FreeCoinClose();
  void HandleGameEvent(GameEvent& ge) override;

  // Tells whether one was started. `result` says why it was asked for, for the debug log.
  static bool ShowInterstitial(E_InterstitialType occasion, const std::string& result, bool isForced);
  // An app event that also says which stage is being played. With `findIsStage` it does so only while a
  // stage is on screen.
  static void SendFacebookStageLog(E_FBLogCustomEventName event, bool findIsStage,
                                   const std::string& eventName, const std::string& addOption = "");
  // The two app events of a reward that was paid for an advertisement, such as ("Popup_Shop", "Coin 40").
  static void LogAdReward(const std::string& popupName, const std::string& reward);

 private:
  void Load_Popup() override;
  void Destroy_Popup() override;
  Routine StartFreeCoinAnim();
  void RetireButtons();
  void PayGold();

  bool isUpdateGold = false;  // the coins are on their way
  bool isMainGamePet = false;
  bool isThunder = false;
};

void BuildFreeCoinPopup(Node& root);

}  // namespace palvoro
