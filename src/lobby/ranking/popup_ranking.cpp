/*
 * Shows the ranking in tabs, on a fixed set of rows that are refilled while scrolling. Choosing a
 * tab either uses the ranking already held or asks Firebase for a new one, and the friends' tab
 * may also wait for the friend list from Facebook. Answers come back as game events, and awaited
 * records which one the popup is waiting for. Each path ends in ShowList, which picks the entries
 * for the tab and decides which parts are visible.
 */
#include "lobby/ranking/popup_ranking.h"

#include "core/popup/popup_manager.h"
#include "core/sound/play_sound.h"
#include "engine/runtime.h"
#include "services/cloud/firebase_manager.h"
#include "services/game_service_manager.h"
#include "services/social/facebook_manager.h"

namespace palvoro {
namespace {

// The number of row objects, not a limit on the list: a longer ranking is scrolled through these
// same rows.
constexpr int kRowCount = 50;
constexpr double kFreshSeconds = 1800;

// Outlives the popup, as the ranking does.
struct Freshness {
  // Zero until a ranking has arrived, which looks fresh during the first 1800 seconds of the
  // clock. UpdateRanking therefore also checks that the ranking is not empty.
  double lastCallRankingTime = 0;
};

}  // namespace

void QFPopupRanking::Load_Popup() {
  using enum GameEventType;
  RegisterGameEvents({Update_RankingList, UpdateFBStateUI, UpdateFriendList});
  for (int i = 0; i < kRowCount; ++i) {
    Node& row = slotGrid->GetNode().Instantiate("Row", BuildRankingSlot);
    slotGrid->AddChild(*row.Get<QFPopupRankingSlot>());
  }
  slotGrid->onInitializeItem = [this](QFPopupRankingSlot& row, int, int realIndex) {
    OnInitializeBPWarp(row, realIndex);
  };
  if (FacebookManager::IsFBLoggedin()) FirebaseManager::GetUserProvicerData();
  OnClick_TierRanking();
}

// An answer is taken only while it is awaited, so a late or repeated one does not rebuild the list
// under the player.
void QFPopupRanking::HandleGameEvent(GameEvent& ge) {
  using enum GameEventType;
  if (ge.eventType == UpdateFBStateUI) {
    // After a sign-in that failed, the friends' tab would only ask for another.
    if (FacebookManager::IsFBLoggedin() || chosenRankType != RankTypeList::FRIEND)
      UpdateRanking();
    else
      OnClick_TierRanking();
  } else if (ge.eventType == Update_RankingList && awaited == Awaited::Ranking) {
    // An empty answer does not count as fresh, and the next choice of a tab asks again.
    if (!FirebaseManager::bpRankList().empty()) PerRun<Freshness>().lastCallRankingTime = Time::Real();
    UpdateBPRankingList();
  } else if (ge.eventType == UpdateFriendList && awaited == Awaited::Friends) {
    // Goes straight to the list instead of through UpdateBPRankingList, which would request the
    // friends again if the list were still missing.
    ShowList();
  }
}

void QFPopupRanking::Choose(RankTypeList tab) {
  PlayClick();
  chosenRankType = tab;
  for (size_t i = 0; i < tabs.size(); ++i) {
    // The tabs have to be stored in the order of RankTypeList, as the index is turned into the
    // tab's type.
    const bool chosen = static_cast<RankTypeList>(i) == tab;
    tabs[i].button->SetEnabled(!chosen);
    tabs[i].chosenLook->SetActive(chosen);
  }
  UpdateRanking();
}

void QFPopupRanking::UpdateRanking() {
  const bool fresh = Time::Real() - PerRun<Freshness>().lastCallRankingTime < kFreshSeconds;
  if (fresh && !FirebaseManager::bpRankList().empty()) return UpdateBPRankingList();
  // Set before the request, so that an answer arriving during the call itself is not ignored.
  Await(Awaited::Ranking);
  FirebaseManager::LoadBPRanking();
}

void QFPopupRanking::Await(Awaited answer) {
  awaited = answer;
  Loading_ani->SetActive(true);
  for (Node* part : {LoadingPref, InviteFriend, LoginFb}) part->SetActive(false);
  slotGrid->SetActive(false);
  MyRanking->SetActive(false);
}

void QFPopupRanking::UpdateBPRankingList() {
  const bool loggedIn = FacebookManager::IsFBLoggedin();
  const bool wantsFriends = chosenRankType == RankTypeList::FRIEND;
  if (wantsFriends && loggedIn && !FacebookManager::GetFriendList()) {
    Await(Awaited::Friends);
    return FacebookManager::UpdateUserFriend();
  }
  // The list is shown first, empty for a signed-out player, so that there is a finished page
  // behind the login.
  ShowList();
  if (wantsFriends && !loggedIn) OnClick_LoginFb();
}

RankList QFPopupRanking::RankChosenTab() const {
  if (chosenRankType == RankTypeList::TIER) return FirebaseManager::LoadTierRanking();
  if (chosenRankType == RankTypeList::WORLD) return FirebaseManager::LoadBPWorldRanking();
  // A friend ranking that is not available counts as an empty one.
  return FacebookManager::IsFBLoggedin() ? FirebaseManager::LoadBPFriendRanking().value_or(RankList{})
                                         : RankList{};
}

void QFPopupRanking::ShowList() {
  awaited = Awaited::Nothing;
  rankList = RankChosenTab();
  const bool loggedIn = FacebookManager::IsFBLoggedin();
  const bool nobodyRanked = FirebaseManager::bpRankList().empty();
  Loading_ani->SetActive(false);
  LoadingPref->SetActive(nobodyRanked);
  LoginFb->SetActive(!loggedIn);
  // Invites friends only when the ranking itself has entries but none for this player's friends;
  // with no ranking at all LoadingPref is shown instead.
  InviteFriend->SetActive(chosenRankType == RankTypeList::FRIEND && loggedIn && !nobodyRanked &&
                          rankList.empty());
  // SetMyBPRanking fills the player's own row and tells whether to show it. It is not called for a
  // signed-out player.
  MyRanking->SetActive(loggedIn && MyRanking->SetMyBPRanking(chosenRankType));

  slotGrid->SetActive(true);
  slotGrid->SetMinMaxIndex(static_cast<int>(rankList.size()));
  slotGrid->ResetClipping();
  slotGrid->SortBasedOnScrollMovement();
}

// The grid may ask for indices outside the list, for instance with 10 entries on 50 rows; such
// rows are switched off.
void QFPopupRanking::OnInitializeBPWarp(QFPopupRankingSlot& row, int realIndex) const {
  if (realIndex >= 0 && realIndex < std::ssize(rankList))
    row.SetBPUserRanking(*rankList[realIndex], chosenRankType);
  else
    row.SetActive(false);
}

void QFPopupRanking::OnClick_LoginFb() {
  PlayClick();
  FacebookManager::LogInOrOfferLink(true);
}

void QFPopupRanking::OnClick_InviteFriend() {
  PlayClick();
  if (FacebookManager::IsFBLoggedin())
    GameServiceManager::Instance().SendInvitation();
  else
    FacebookManager::FBLogin(true);
}

void QFPopupRanking::OnClick_HelpPopup() { LoadPopup(E_PopupPrefab::QF_4024_1_Popup_RankingTier); }

}  // namespace palvoro
