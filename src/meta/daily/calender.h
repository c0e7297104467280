// The screen on which a daily puzzle is chosen: this month's days, and a button that plays the selected one.
// A past day is first unlocked by an advertisement. A win leads back here, where it is celebrated and paid.
#pragma once

#include <optional>

#include "core/events/game_event_handler.h"
#include "engine/anim/animator.h"
#include "engine/ui/label.h"
#include "meta/daily/daily_rules.h"

namespace palvoro {

class KXSkinSlotPref;

class KXCalender : public GameEventHandler {
 public:
  // The animator state in which a difficulty's star lights up, or is dark.
  static std::string StarState(E_DailyPuzzleDifficulty difficulty, bool appear);

  Handle<Node> startPoint;  // of the month panel
  Handle<Node> starObject;
  Handle<Label> dailyStarLb;
  Handle<Node> isDailyBtnPlay;
  Handle<Node> isDailyBtnCoin;  // unlocks the day
  // The selected day's number: on the play button, over that for a day marked as played, and on a locked day.
  Handle<Label> dayIconBtnLb;
  Handle<Node> day_playObj;
  Handle<Label> day_playLb;
  Handle<Node> day_nonPlayObj;
  Handle<Label> day_nonplayLb;
  PerDifficulty<Handle<Node>> today_clearObj;  // the selected day's stars
  Handle<Animator> animator;
  Handle<Node> effectPaper;
  std::vector<Handle<KXSkinSlotPref>> skinSlotPrefList;  // pets on offer; there are none at present

  void OnCreate() override;
  void OnPause(bool paused) override;
  void OnQuit() override { SettleWin(); }
  void HandleGameEvent(GameEvent& ge) override;

  void OnClickDailyBtn();
  void OnClickBack();
  void OnClickShop();
  void DestroySlots();

 private:
  void EnterInit(bool justWon);
  void Select(GameEvent& ge);
  void UpdateSelect(int skinIdx);
  Node& GetTodaysDailyClearStar(E_DailyPuzzleDifficulty difficulty) { return *today_clearObj[difficulty]; }
  void UpdateUI();
  void UpdateDailyStar();
  void PlayStartBtnAnimation(E_DailyPuzzleDifficulty difficulty, bool appear);
  Routine StartCheckWatchingAD();
  void OpenDifficultyPopup();
  void MainGameEnter(E_DailyPuzzleDifficulty difficulty);
  void DestroyUI();

  // These are in calender_win.cpp.
  Routine CheckForDailyPuzzleReward();
  void PayWinOnce();
  CustomList<MilestoneRow> TakeMilestones();
  // False when the stars have earned no new skin.
  bool PresentStarSkin(const Action& onClosed);
  // Pays, without ceremony, whatever the celebration has not come to yet.
  void SettleWin();

  int selectYear = -1;
  int selectMonth = -1;
  int selectDay = -1;
  bool needWatchAd = false;
  bool isWeekend = false;
  bool celebrating = false;
  std::optional<E_DailyPuzzleDifficulty> unpaidWin;
  CustomList<MilestoneRow> lastMonthsMilestones;  // reached by a win that came after that month's end
};

void BuildCalender(Node& root);

}  // namespace palvoro
