// An earlier screen of skins, which only names what is being tried on. Nothing opens it, and its template has
// no registered name.
#pragma once

#include "meta/skins/skin_browser.h"

namespace palvoro {

class QFPopupDailyPuzzleReward : public SkinBrowser {
 public:
  Handle<Label> CharLb;
  Handle<Label> PetLb;
  Handle<Label> GoldLb;

  void HandleGameEvent(GameEvent& ge) override;
  void OnClickShop();

 private:
  void EnterInit(E_SkinState firstTab);
  void OnClickTab(E_SkinState kind) override;
  void Preview(const SkinRow& row) override;
  void SetSkin(int idx);
  void UpdateSelect(int idx);
  void UpdateGold();
};

void BuildDailyPuzzleRewardScreen(Node& root);

}  // namespace palvoro
