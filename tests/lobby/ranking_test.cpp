/*
 * Puts ranking entries into the test cloud, opens the ranking window and reads its rows back from
 * top to bottom. OpenRanking has to run before ChooseTab results are read, because Rows goes
 * through the popup handle that it sets. Entries should be published before that too: the window
 * keeps the answer it got, and one added later shows only after half an hour.
 */
#include "core/data/njson.h"
#include "lobby/ranking/popup_ranking.h"
#include "services/cloud/firebase_manager.h"
#include "services/services_fixture.h"
#include "support/loopback_server.h"

namespace palvoro {
namespace {

using testing::ElementsAre;

// Sorted, the points are 500, 300, 300, 300, 100. The three equal ones share rank 2, and the last
// is 5 and not 3, because a rank is one more than the number of players ahead.
TEST(SortAndIndex, EqualPointsShareARank) {
  RankList list;
  for (const int points : {300, 100, 500, 300, 300})
    list.push_back(std::make_shared<UserRank>(UserRank{{.bpPoint = points}}));
  SortAndIndex(list, RankTypeList::WORLD);
  std::vector<uint64_t> ranks;
  for (const auto& entry : list) ranks.push_back(entry->worldRanking);
  EXPECT_THAT(ranks, ElementsAre(1, 2, 2, 2, 5));
}

class Ranking : public ServicesFixture {
 protected:
  // The node picks the board that the entry lands on, such as RANKING_KR for the Korean puzzles.
  void Publish(const std::string& name, int level, int points, const std::string& node = "RANKING") {
    cloud.Set({node, "profile-" + name},
              NJson::Encode(RankingInfo{.bpLv = level, .bpPoint = points, .userName = name}));
  }
  void JoinAsAda() {
    LogIn("ada");
    Player().AddBrilliancePoint(50, 1);
  }
  void OpenRanking() { popup = Open<QFPopupRanking>(E_PopupPrefab::QF_4024_0_Popup_Ranking); }
  void ChooseTab(std::string_view action) {
    ASSERT_TRUE(Tap(action));
    Wait(0.5);
  }
  // As "rank name", from the top.
  std::vector<std::string> Rows() const {
    auto slots = popup->slotGrid->GetNode().GetAllInChildren<QFPopupRankingSlot>();
    // Heights grow upwards, so sorting by the negated height puts the top row first, whatever
    // order the nodes are in.
    std::ranges::sort(slots, {}, [](const auto* slot) { return -slot->localPosition().y; });
    std::vector<std::string> rows;
    for (const auto* slot : slots)
      rows.push_back(slot->RankingLabel->Text() + " " + slot->ProfileLabel->PlainText());
    return rows;
  }

  Handle<QFPopupRanking> popup;
};

// Max at level 30 is missing from the first tab, and eve, who has no entry under PROFILES, from
// the friends' tab. The entry cut off in the middle of its JSON appears nowhere and does not spoil
// the rest. Eve's colour code has to show as plain letters of her name.
TEST_F(Ranking, EachTabRanksItsOwnPlayers) {
  Publish("[ff0000]eve", 2, 150);
  Publish("max", 30, 9000);
  cloud.Set({"PROFILES", "profile-max"}, "max");
  cloud.Set({"RANKING", "broken"}, R"({"bpPoint":)");
  JoinAsAda();
  OpenRanking();
  EXPECT_THAT(Rows(), ElementsAre("1 [ff0000]eve", "2 ada"));
  ChooseTab("OnClick_WordRanking");
  EXPECT_THAT(Rows(), ElementsAre("1 max", "2 [ff0000]eve", "3 ada"));
  EXPECT_EQ(popup->MyRanking->RankingLabel->Text(), "3");
  ChooseTab("OnClick_FriendRanking");
  EXPECT_THAT(Rows(), ElementsAre("1 max", "2 ada"));
}

// With 8000 points zed would come second. Passing the entry over must leave no gap, so ada moves
// up to 2.
TEST_F(Ranking, AnEntryTooLongForOneIsPassedOver) {
  Publish("max", 30, 9000);
  cloud.Set({"RANKING", "profile-zed"},
            NJson::Encode(RankingInfo{.bpLv = 30, .bpPoint = 8000, .userName = std::string(5'000, 'z')}));
  JoinAsAda();
  OpenRanking();
  ChooseTab("OnClick_WordRanking");
  EXPECT_THAT(Rows(), ElementsAre("1 max", "2 ada"));
}

TEST_F(Ranking, TheCloudIsAskedAtMostEveryHalfHour) {
  Publish("bo", 1, 10);
  OpenRanking();
  EXPECT_TRUE(Reaches("OnClick_LoginFb"));
  Publish("cy", 1, 20);
  ChooseTab("OnClick_WordRanking");
  EXPECT_THAT(Rows(), ElementsAre("1 bo"));
  // Exactly 1800 seconds is enough. The next choice of a tab then asks again, and cy's 20 points
  // beat bo's 10.
  platform::VirtualClockOf(device).Advance(1800);
  ChooseTab("OnClick_TierRanking");
  EXPECT_THAT(Rows(), ElementsAre("1 cy", "2 bo"));
}

TEST_F(Ranking, AFailedFriendRequestOffersAnInvitationAndRanksThePlayerFirst) {
  Publish("bo", 1, 999);
  JoinAsAda();
  OpenRanking();
  // Goes offline only once the window is open, so that it is the friend request that fails. The
  // update event must still arrive, exactly once.
  device.SetOffline(true);
  EventSpy& spy = Spy({GameEventType::UpdateFriendList});
  ChooseTab("OnClick_FriendRanking");
  EXPECT_EQ(spy.received.size(), 1u);
  EXPECT_EQ(popup->MyRanking->RankingLabel->Text(), "1");
  ASSERT_TRUE(Tap("OnClick_InviteFriend"));
  EXPECT_THAT(desktop.opened, ElementsAre(testing::StartsWith("mailto:")));
}

TEST_F(Ranking, AnotherPuzzleLanguageNeverShowsTheOldOnesPlayers) {
  JoinAsAda();
  Publish("min", 1, 10, "RANKING_KR");
  FirebaseManager::LoadBPRanking();
  RunFrames(2);
  ASSERT_TRUE(FirebaseManager::myBPRanking());

  // This second request is still unanswered when the language changes below, so its answer belongs
  // to the old board and must not fill the new one.
  FirebaseManager::LoadBPRanking();
  ASSERT_TRUE(Player().LoadOtherPuzzleLanguageData(E_PuzzleLanguage::Korean));
  EXPECT_FALSE(FirebaseManager::myBPRanking());
  OpenRanking();
  EXPECT_THAT(Rows(), ElementsAre("1 min"));
  // Only ada's own entry is left here: the change of language wrote nothing more to the old board.
  EXPECT_EQ(cloud.Children({"RANKING"})->size(), 1u);
}

TEST_F(Ranking, PicturesAreFetchedOnlyForTheRowsInViewOrAboutToBe) {
  LoopbackServer server(LoopbackServer::Reply{.status = 404});
  // Points fall by one per entry, so row i of the world tab is p followed by i, and its picture's
  // path carries the same number. The server's 404 is enough, as only the requests count.
  for (int i = 0; i < 60; ++i) {
    cloud.Set({"RANKING", fmt::format("profile-{}", i)},
              NJson::Encode(RankingInfo{.bpPoint = 1000 - i,
                                        .pictureUrl = server.Url(fmt::format("/{}", i)),
                                        .userName = fmt::format("p{}", i)}));
  }
  OpenRanking();
  ChooseTab("OnClick_WordRanking");
  const auto asked = [&] {
    std::set<int> rows;
    for (const auto& request : server.Requests()) rows.insert(std::stoi(request.path.substr(1)));
    return rows;
  };
  // Five and a half rows show, and as many again below them are about to.
  ASSERT_FALSE(asked().empty());
  EXPECT_EQ(*asked().begin(), 0);
  // Twice five and a half rows is eleven, or rows 0 to 10; up to 13 is allowed for.
  EXPECT_THAT(*asked().rbegin(), testing::AllOf(testing::Ge(10), testing::Le(13)));
  // The rows out of reach wait without keeping the window from its rest.
  Wait(2);
  engine.Step(kFrameSeconds, true);
  EXPECT_GT(engine.QuietSeconds(), 0);

  // A direct jump must not fetch what it passes over, such as row 25, nor rows far beyond it, such
  // as 59.
  popup->slotGrid->SetFocusToDirect(40);
  Wait(0.5);
  EXPECT_TRUE(asked().contains(40));
  EXPECT_FALSE(asked().contains(25));
  EXPECT_FALSE(asked().contains(59));
}

}  // namespace
}  // namespace palvoro
