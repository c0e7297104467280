// The settings: the player's switches, the account, the two languages and the links to everything else. Each
// change takes effect at once.
#pragma once

#include "core/popup/popup.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace palvoro {

class QFPopupSetting : public QFCommonUIPopup {
 public:
  // The two looks of a switch.
  struct Switch {
    Handle<Node> onObj;
    Handle<Node> offObj;
  };

  Switch bgm, se, voice, noti, vibe;
  Handle<Label> versionLabel;
  Handle<Node> NotifiCationUpgrde;
  Handle<Sprite> puzzleIconFlag;
  Handle<Node> fbConnectGold;
  Handle<Label> facebookLoggedLb;
  Handle<Node> loggedOutLb;
  Handle<Label> accountBtnLabel;

  void OnClick_BGM();
  void OnClick_SE();
  void OnClick_Voice();
  void OnClick_Noti();
  void OnClick_Vibe();
  void OnClick_FacebookDisconnect();

  void OnClick_Language();
  void OnClickPuzzleLanguage();
  void OnClick_Coupon();
  void OnClick_Tuto();
  void OnClick_ManageData();
  void OnClick_RestorePurchase();
  void OnClick_Achievement();
  void OnClick_LeaderBoard();

  void OnClick_Support();
  void OnClick_Privacy();
  void OnClick_TermsOfService();
  void OnClick_Instagram();
  void OnClick_GoStore();

  // Every so many closings are followed by an interstitial.
  void OnClickButton_Close(bool enableAnimation) override;
  void HandleGameEvent(GameEvent&) override { Refresh(); }

 private:
  void Load_Popup() override;
  void Refresh();
  void Switched();
};

void BuildSettingsPopup(Node& root);
void BuildAboutUserDataPopup(Node& root);

}  // namespace palvoro
