// Offers one day's three puzzles. The easy one is open and the others are unlocked by an advertisement; each
// can be won once, and all three together earn a gift. The choice goes out as StartDailyPuzzle.
#pragma once

#include "core/popup/popup.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "meta/daily/daily_rules.h"
#include "player/records/user_data.h"

namespace palvoro {

class Tween;

class QFPopupDailyDifficulty : public QFCommonUIPopup {
 public:
  struct Choice {
    Handle<Node> iconClear;
    Handle<Label> iconRewardCoin;
    Handle<Node> reward;  // the star and the coins
    Handle<Node> adBG;
  };

  PerDifficulty<Choice> choices;
  Handle<Button> giftBtn;
  Handle<Tween> giftTween;
  Handle<Label> giftLb;  // tells how the gift is earned, and then that it waits

  void InitData(int newYear, int newMonth, int newDay);

  void OnClick_Easy() { Choose(E_DailyPuzzleDifficulty::Easy); }
  void OnClick_Normal() { Choose(E_DailyPuzzleDifficulty::Normal); }
  void OnClick_Hard() { Choose(E_DailyPuzzleDifficulty::Hard); }
  void OnClickGiftBtn();

 private:
  UserData::DailyStage& Record() const;
  bool IsLocked(E_DailyPuzzleDifficulty difficulty) const;
  void Choose(E_DailyPuzzleDifficulty difficulty);
  Routine StartCheckWatchingAD(E_DailyPuzzleDifficulty difficulty);
  void MainGameEnter(E_DailyPuzzleDifficulty difficulty);

  int year = 0;
  int month = 0;
  int day = 0;
};

void BuildDailyDifficultyPopup(Node& root);

}  // namespace palvoro
