/*
 * Runs the choice of a daily puzzle for one date. InitData must come first, since it sets the date
 * by which Record finds the day's progress and then paints the choices from it. A click passes
 * through Choose, which drops a puzzle already won, sends a locked one through the advertisement
 * and starts the others directly. Wins are only read here, while unlocks and the taken gift are
 * written to the record.
 */
#include "meta/daily/popup_daily_difficulty.h"

#include "core/popup/popup_manager.h"
#include "core/sound/play_sound.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "meta/rewards/popup_common_reward.h"
#include "player/records/record_rules.h"
#include "player/user_data_manager.h"
#include "services/ads/ad_manager.h"

namespace palvoro {
namespace {

// Repeats are the weights: of six entries three are Shuffle, two Magnifying and one Light.
E_ItemType DrawGift() {
  using enum E_ItemType;
  constexpr std::array kGifts{Shuffle, Shuffle, Shuffle, Magnifying, Magnifying, Light};
  return kGifts[Rng().Range(0, static_cast<int>(kGifts.size()))];
}

}  // namespace

// Looked up each time, since a new month empties the records.
UserData::DailyStage& QFPopupDailyDifficulty::Record() const {
  return *Player().GetDailyStage(year, month, day, true);
}

// Easy is open whatever the list says, so it needs no entry there.
bool QFPopupDailyDifficulty::IsLocked(E_DailyPuzzleDifficulty difficulty) const {
  return difficulty != E_DailyPuzzleDifficulty::Easy &&
         !Contains(Record().difficultyUnLockedList, difficulty);
}

void QFPopupDailyDifficulty::InitData(int newYear, int newMonth, int newDay) {
  year = newYear;
  month = newMonth;
  day = newDay;
  const auto& cleared = Record().clearedList;
  for (const auto difficulty : kDailyDifficulties) {
    const Choice& choice = choices[difficulty];
    choice.iconClear->SetActive(Contains(cleared, difficulty));
    choice.reward->SetActive(!Contains(cleared, difficulty));
    choice.iconRewardCoin->SetText(
        fmt::format("x{}", KX_DT_Dailyword::GetDailyWordGoldRewardCount(difficulty)));
    choice.adBG->SetActive(IsLocked(difficulty));
  }
  // Compares counts, not contents, so it relies on each difficulty being listed once at most.
  const bool allWon = cleared.size() >= kDailyDifficulties.size();
  // A gift already taken does not disable the button; OnClickGiftBtn turns the second tap away.
  giftBtn->SetEnabled(allWon);
  if (!allWon) return;
  giftTween->Repeating();
  giftLb->SetCaption("difficulty_gift_ready");
}

void QFPopupDailyDifficulty::Choose(E_DailyPuzzleDifficulty difficulty) {
  if (Contains(Record().clearedList, difficulty)) return;
  if (IsLocked(difficulty))
    StartRoutine(StartCheckWatchingAD(difficulty));
  else
    MainGameEnter(difficulty);
}

Routine QFPopupDailyDifficulty::StartCheckWatchingAD(E_DailyPuzzleDifficulty difficulty) {
  const bool earned = co_await WatchRewardedAd(ADType::DailyPuzzle);
  if (!earned) co_return;
  // Stored before the puzzle starts, so IsLocked lets the player back in without another
  // advertisement.
  Record().difficultyUnLockedList.push_back(difficulty);
  MainGameEnter(difficulty);
}

void QFPopupDailyDifficulty::MainGameEnter(E_DailyPuzzleDifficulty difficulty) {
  // Past this call only the argument is used, no member of the closing popup.
  OnClickButton_Close(true);
  SendGameEvent(GameEventType::StartDailyPuzzle, difficulty);
}

void QFPopupDailyDifficulty::OnClickGiftBtn() {
  // The flag is set as it is tested, so a quick second tap cannot draw another gift.
  if (std::exchange(Record().receiveReward, true)) return;
  PlayClick();
  if (auto* reward = LoadPopup<KXPopupCommonReward>(E_PopupPrefab::QF_4001_1_Popup_CommonReward))
    reward->InitPopup(DrawGift(), 1, ACTION(*this, OnClickButton_Close, true));
}

}  // namespace palvoro
