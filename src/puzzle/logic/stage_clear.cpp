/*
 * Runs the sequence from the last answer being found to the result being opened. SlotAllOpened
 * starts the OpenResultPref coroutine, which waits for the butterfly, records a first clear and
 * then takes the daily, story or normal ending. The endings still read the counters and bonus
 * words of the stage, so ForgetClearedStage and the save come after them. Interstitials are spaced
 * by a count of started stages, which ShowInterstitial resets when an ad is shown.
 */
#include "core/loading/load_manager.h"
#include "core/popup/popup_manager.h"
#include "core/tables/table_manager.h"
#include "core/time/time_utils.h"
#include "engine/base/random.h"
#include "meta/rewards/popup_common_reward.h"
#include "play/result/bp_lv_up_reward.h"
#include "play/screen/game_scene.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "services/ads/ad_manager.h"
#include "services/ads/popup_free_coin.h"
#include "services/cloud/firebase_manager.h"

namespace palvoro {
namespace {

constexpr float kPauseBeforeResult = 0.6f;
constexpr int kLeastMissionGold = 5;
constexpr int kMostMissionGold = 10;
// On a player's first day every clear up to this stage is reported, and then every fifth.
constexpr int kLastStageAlwaysReported = 12;
// Counted in multiples of five, not from the limit above: after 12 come 15, 20 and 25.
constexpr int kReportedStageStep = 5;
constexpr int kTopBarDuringAd = 3;

double SecondsIntoYear(const DateTime& day) { return day.Date().SecondsSince(DateTime(day.Year(), 1, 1)); }

void RecordFirstClear(int stage) {
  Player().SetClearStageList(stage);
  const bool isFirstDay = SecondsIntoYear(Player().FirstStartTime()) == SecondsIntoYear(TimeUtils::NOW());
  if (isFirstDay && (stage <= kLastStageAlwaysReported || stage % kReportedStageStep == 0))
    FirebaseManager::SendFireBaseLog(fmt::format("clear_stage{}", stage));
}

// How many stages are started between two interstitials.
int InterstitialInterval(bool isStory) {
  using enum E_AdsType;
  // Both the stage limits and the intervals come from the ads table. The limits are tested in
  // order and the first that fits wins, so they have to rise from stagemin to stagemin3. If
  // stagemin were 20, a player at stage 20 would get stagestart and one at 21 would go on to the
  // next test. Story stages use stagestart whatever the player's progress.
  const auto isUpTo = [](E_AdsType stage) {
    return Player().LastStage() <= TableManager::GetAdsTableData(stage);
  };
  return TableManager::GetAdsTableData(isStory || isUpTo(stagemin) ? stagestart
                                       : isUpTo(stagemin2)         ? stagestart2
                                       : isUpTo(stagemin3)         ? stagestart3
                                                                   : stagestart4);
}

// The question also shows the ad, so it must be asked just once per ending. If no ad could be
// shown, ShowInterstitial has already marked it as ended and the wait has nothing to hold it.
Routine InterstitialIfDue(bool isStory) {
  if (LogicManager::IsShowInterstitial(isStory))
    co_await Until([] { return ADManager::Instance().IsInterstitialEnd; });
}

QFBPLvUpReward::RewardType MissionOf(const QFGameScene& scene) {
  using enum QFBPLvUpReward::RewardType;
  const auto mission = scene.ShownMission();
  // A mission of another type than these three is announced as Lv.
  return mission == E_MissionType::TIME   ? Time
         : mission == E_MissionType::TRY  ? Try
         : mission == E_MissionType::MISS ? Miss
                                          : Lv;
}

}  // namespace

void LogicManager::SlotAllOpened() {
  // After the clear m_clear turns away further calls, so the ending is started once for a stage.
  if (m_clear || GameQuit) return;
  const std::vector<std::string> unfound = UnfoundAnswers();
  if (unfound.size() == 1 && !SlotLastWordAnim)
    SendGameEvent(GameEventType::GameSlotLastWordAlarm, unfound[0]);
  if (!unfound.empty()) return;

  // Set before the events go out, so that a call arriving from here on returns at the top.
  m_clear = true;
  SendGameEvent(GameEventType::UpdateTutorialFingerHint, false);
  if (m_dailyPuzzle) {
    // By the day that was chosen: the clock may have passed into another month since.
    if (auto* day = Player().GetDailyStageByKey(IsDailyChooseDay))
      day->clearedList.push_back(DailyChooseDifficulty);
  }
  SendGameEvent(GameEventType::StopSlotLastWordAlarm, true);
  SendGameEvent(GameEventType::BlockUntilAnimEnd, true);
  SendGameEvent(GameEventType::StartSlotDisappearAnim);
  ControlIEnumerator(OpenResultPref(m_dailyPuzzle), "OpenResultPref");
}

// dailyPuzzle is a copy from the moment of the clear, so the choice of ending does not change if
// the mode is switched during the waits.
Routine LogicManager::OpenResultPref(bool dailyPuzzle) {
  CloseSubPopup();
  co_await Until([this] { return !WaitUntilAnimEnd; });
  // Closed a second time because a popup may have been opened during the wait.
  CloseSubPopup();

  // The screens that open below may move on to another stage.
  const int stageKey = CurStage();
  // Asked before RecordFirstClear changes the list of cleared stages, and kept because
  // EndNormalStage passes it on to the passport popup.
  const bool isNewClear = !dailyPuzzle && !StoryMode && !Player().IsClearStage(stageKey);
  if (isNewClear) RecordFirstClear(stageKey);
  // The subscript also adds a missing entry, and ClearCanUfoExceptCurStage goes by whether the
  // entry is there, not by its value.
  CanUfo[stageKey] = false;

  if (dailyPuzzle) {
    EndDailyPuzzle();
  } else {
    co_await Seconds(kPauseBeforeResult);
    CloseSubPopup();
    if (StoryMode) {
      co_await EndStoryStage();
    } else {
      co_await EndNormalStage(stageKey, isNewClear);
    }
  }
  ForgetClearedStage(stageKey, dailyPuzzle);
  Player().SaveUserData();
}

void LogicManager::EndDailyPuzzle() {
  constexpr int kDaily = QFCommon::DAILY_PUZZLE_KEY;
  Player().SetDailyPuzzleClearCount(Player().DailyPuzzleClearCount() + 1);
  // Both logs report the counts of this run, so they have to go out before the daily data is
  // cleared.
  FirebaseManager::SendFireBaseLog(EnumName(E_LogEventName::avg_trycount_daily), kDaily,
                                   disCorrectAnswerCount);
  FirebaseManager::SendFireBaseLog(EnumName(E_LogEventName::avg_bonusword_daily), kDaily,
                                   Player().GetBonusWordCount(kDaily));
  Player().ClearAtStageHintData(kDaily);
  Player().ClearDailyPuzzleCorrectAnswer();
  SendGameEvent(GameEventType::DailyPuzzleLobbyOpened);
  OpenDailyPuzzleLobby();
}

Routine LogicManager::EndStoryStage() {
  const StageRow* row = CurrentStageInfoData;
  const StageRow* next = DT_KX_Storymode::GetStageTableStageInfoData(row->next_idx);
  Player().UseStoryCount();
  // The next position is -1 when the story group is finished: either there is no next row, or it
  // belongs to another group. A row in group 3 whose next_idx leads to group 4 gives -1.
  Player().SetCurStoryStage(row->gidx, next && next->gidx == row->gidx ? next->sub_order_idx : -1, true);
  co_await InterstitialIfDue(true);

  CloseSubPopup();
  SendGameEvent(GameEventType::AnswerSlotPrefOff);
  SendGameEvent(GameEventType::OffGameSceneSpine);
  LoadScreen(E_ScenePrefab::QF_3001_6_StoryResult);
  // Sent after the load, so that the result screen exists when its data goes out.
  SendGameEvent(GameEventType::EnterInit, row->idx);
}

Routine LogicManager::EndNormalStage(int stage, bool isNewClear) {
  // GiveMissionReward returns only once its popups are done with, so the ad cannot start on top of
  // them.
  if (QFGameScene::Exists() && QFGameScene::Instance().IsMissionClear()) co_await GiveMissionReward();
  co_await InterstitialIfDue(false);

  CloseSubPopup();
  SendGameEvent(GameEventType::OffGameSceneSpine);
  LoadPopup(E_PopupPrefab::QF_4006_0_Popup_Passport);
  // The first value is true for odd stages, and a stage without a group is sent as group 0.
  SendGameEvent(GameEventType::EnterInit, stage % 2 != 0, CurrentGroupData ? CurrentGroupData->idx : 0, stage,
                isNewClear, Player().GetBonusWordCount(stage));
}

// Chains two popups: the button of the announcement runs pay, which opens the gold popup, and the
// callback of that one runs onPaid, which lets the coroutine go on. If the announcement cannot be
// loaded, no gold is offered and the mission is not marked as cleared.
Routine LogicManager::GiveMissionReward() {
  auto* announcement = LoadPopup<QFBPLvUpReward>(E_PopupPrefab::QF_4006_2_Popup_LevelUp);
  if (!announcement) co_return;

  // Shared, because the popups keep callbacks that may outlive this coroutine.
  const auto isPopupClose = std::make_shared<bool>(false);
  // The row is captured now, so the mission is marked for the stage just cleared even if
  // CurrentStageInfoData moves on while the popups are open.
  const Callback onPaid = [isPopupClose, row = CurrentStageInfoData] {
    *isPopupClose = true;
    if (row) Player().SetMissionClear(row->idx);
  };
  const Callback pay = [onPaid] {
    auto* reward = LoadPopup<KXPopupCommonReward>(E_PopupPrefab::QF_4001_1_Popup_CommonReward);
    // Without the gold popup nobody else would call onPaid, and the coroutine would wait for good.
    if (!reward) return onPaid();
    // The draw stops short of its upper bound, so the added one lets 10 come up: the range is 5 to
    // 10.
    reward->InitPopup(E_ItemType::Gold, Rng().Range(kLeastMissionGold, kMostMissionGold + 1), onPaid);
    reward->SetActive(true);
  };
  announcement->SetBtnAction(pay, MissionOf(QFGameScene::Instance()));
  announcement->SetActive(true);
  // The plain pointer stays valid during the wait, because the coroutine itself holds a share of
  // the flag.
  co_await Until([closed = isPopupClose.get()] { return *closed; });
}

void LogicManager::ForgetClearedStage(int stageKey, bool dailyPuzzle) {
  canSlotStayList.clear();
  // The bonus words are copied to the saved ones first, since the next step clears the list they
  // are read from.
  for (const std::string& word : Player().GetBonusWordList(stageKey))
    Player().AddSavedBonusWord(stageKey, word);
  Player().ClearBonusWord(dailyPuzzle);
  ClearStageSlotList(dailyPuzzle);
  Player().ClearOpenedStageSlot(dailyPuzzle);
  correctAnswerCount = disCorrectAnswerCount = 0;
}

void LogicManager::ClearCanUfoExceptCurStage() {
  // Nothing is erased unless the current stage has an entry. The entry of the daily puzzle is kept
  // in either case.
  if (!CanUfo.contains(CurStage())) return;
  std::erase_if(CanUfo, [this](const auto& entry) {
    return entry.first != CurStage() && entry.first != QFCommon::DAILY_PUZZLE_KEY;
  });
}

void LogicManager::CloseSubPopup() {
  PopupManager::Instance().ClosePopup_All();
  if (QFGameScene::Exists()) QFGameScene::Instance().StartBonusWordCloseAnim();
}

// Returns true when an ad was due, even if none could be shown. With an interval of 3, counts of
// 0, 1 and 2 are turned down and 3 is let through.
bool LogicManager::IsShowInterstitial(bool isStory) {
  if (Player().GetRemoveAdState() || Player().AdStageStartRate() < InterstitialInterval(isStory))
    return false;
  ShowInterstitial("");
  return true;
}

void LogicManager::ShowInterstitial(const std::string& result) {
  // When no ad appears, it is marked as ended to release InterstitialIfDue. The count is not
  // reset, so the next ending tries again.
  if (!QFPopupFreeCoin::ShowInterstitial(E_InterstitialType::scene_name_gameresult, result, false))
    return ADManager::Instance().SetInterstitialEnd();
  Player().SetAdStageStartRate(0);
  SendGameEvent(GameEventType::Set_CommonUIDirect, kTopBarDuringAd);
}

void LogicManager::OpenDailyPuzzleLobby() {
  LoadScreen(E_ScenePrefab::QF_3003_0_Calender);
  SendGameEvent(GameEventType::EnterInit, true);
}

}  // namespace palvoro
