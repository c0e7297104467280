// An earlier front door to the daily puzzle, on which stars fill bars that uncover pictures. Nothing opens
// it.
#pragma once

#include "core/events/game_event_handler.h"
#include "core/tables/daily_puzzle_tables.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace palvoro {

enum class E_DailyPuzState { ShowPicture, ShowUI, Hide };

// One picture, with the bar that earns it.
class QFDailyPuzzleSlotPref : public Component {
 public:
  Handle<ProgressBar> progressBar;
  Handle<Label> progressLb;
  E_DailyPuzState State = E_DailyPuzState::Hide;
  MilestoneRow rewardData;

  void Init(E_DailyPuzState state, const MilestoneRow& data);
  // Tells whether the bar is full.
  bool SetUI_ProgressBar();
  void OnClickShowSlot();
};

// An earned picture in a gallery.
class QFDailyPuzzleRewardSlotPref : public GameEventHandler {
 public:
  void HandleGameEvent(GameEvent&) override {}
  void OnClick_Slot();
};

class QFDailyPuzzleLobby : public GameEventHandler {
 public:
  Handle<Label> upMonthLb;
  Handle<Label> btnMonthLb;
  Handle<Label> btnDayLb;
  Handle<Label> goldLb;
  Handle<Node> starStartingPoint;
  Handle<Node> pictureTable;
  Handle<QFDailyPuzzleSlotPref> currentProcessSlot;
  Handle<QFDailyPuzzleSlotPref> nextProcessSlot;

  void OnCreate() override { RegisterGameEvent(GameEventType::EnterInit); }
  void HandleGameEvent(GameEvent& ge) override;

  void OnClickPlay();
  void OnClickBack();
  void OnClickGallery();
  void OnClickOption();
  void OnClickShop();

 private:
  void EnterInit(GameEvent& ge);
  void SetUI();
  Routine StarTweenAnim();
  void DailyPuzzleStar_MoveEnd();
  void DestroyUI();

  bool firstTime = false;  // the play button leads to the current stage instead
};

void BuildDailyPuzzleLobby(Node& root);
void BuildDailyPuzzleSlotPref(Node& root);
void BuildDailyPuzzleRewardSlotPref(Node& root);

}  // namespace palvoro
