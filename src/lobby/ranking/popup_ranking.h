// The rankings of the current puzzle language, in three tabs: the player's tier, the world and friends. The
// cloud is asked for them at most every half hour.
#pragma once

#include <array>

#include "core/popup/popup.h"
#include "lobby/ranking/ranking_slot.h"

namespace palvoro {

using QFPopupRankingWraper = RVUIWrapContentWraper<QFPopupRankingSlot>;

class QFPopupRanking : public QFCommonUIPopup {
 public:
  struct Tab {
    Handle<Button> button;
    Handle<Node> chosenLook;
  };

  std::array<Tab, 3> tabs;  // by RankTypeList
  Handle<QFPopupRankingWraper> slotGrid;
  Handle<QFPopupRankingSlot> MyRanking;
  Handle<Node> Loading_ani;
  Handle<Node> LoadingPref;  // says that there is no ranking
  Handle<Node> InviteFriend;
  Handle<Node> LoginFb;

  void OnClick_TierRanking() { Choose(RankTypeList::TIER); }
  void OnClick_WordRanking() { Choose(RankTypeList::WORLD); }
  void OnClick_FriendRanking() { Choose(RankTypeList::FRIEND); }
  void OnClick_LoginFb();
  void OnClick_InviteFriend();
  void OnClick_HelpPopup();
  void HandleGameEvent(GameEvent& ge) override;

 private:
  enum class Awaited { Nothing, Ranking, Friends };

  void Load_Popup() override;
  void Choose(RankTypeList tab);
  void UpdateRanking();
  void Await(Awaited answer);
  // Fetches the friends first, if they are needed and not known.
  void UpdateBPRankingList();
  void ShowList();
  RankList RankChosenTab() const;
  void OnInitializeBPWarp(QFPopupRankingSlot& row, int realIndex) const;

  RankTypeList chosenRankType = RankTypeList::TIER;
  Awaited awaited = Awaited::Nothing;
  RankList rankList;
};

void BuildRankingPopup(Node& root);
void BuildRankingTierPopup(Node& root);

}  // namespace palvoro
