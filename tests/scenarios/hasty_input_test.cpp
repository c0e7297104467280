// Presses that come while one screen is making way for another.
#include "engine/ui/button.h"
#include "engine/ui/inspect.h"
#include "player/user_data_manager.h"
#include "support/tutorial_scenario.h"

namespace palvoro {
namespace {

class HastyInput : public TutorialScenario {
 protected:
  // Of several such buttons, the one drawn last: the top bar's.
  Vec2 PlaceOf(std::string_view action) {
    // Gives moving parts a second to come to rest, so that the point still holds when a test taps
    // it later.
    Wait(1);
    std::optional<Vec2> place;
    for (const ButtonInfo& button : ReachableButtons())
      if (button.action == action) place = button.point;
    // Throws if no reachable button has this action, which ends the test here and not at a tap on
    // a made-up point.
    return place.value();
  }

  void ExpectToSettleOn(std::string_view screen) {
    // Three seconds give a wrongly accepted press time to show its screen or popup before the
    // checks.
    Wait(3);
    EXPECT_EQ(probe::ScreenName(), screen);
    EXPECT_THAT(probe::Popups(), testing::IsEmpty());
  }
};

// Both presses fall in a change of screens: the back key as the lobby leaves for the outfits, then
// the shop's place as the outfits leave for the lobby. In both cases the first request must win.
TEST_F(HastyInput, AScreenThatIsLeavingOpensNothing) {
  StartInLobby(12);
  const Vec2 shop = PlaceOf("OnClickShop");
  Tap("OnClickGallery");
  Back();
  ExpectToSettleOn("Skin");

  Back();
  Game().Tap(shop);
  ExpectToSettleOn("Lobby");
}

TEST_F(HastyInput, ALobbyTutorialMayEndBeforeThePlayScreenHasFaded) {
  StartWithUnseen(12, {"ranking_lobby"});
  TapPlay();
  Player().SetStarCount(3, 1);  // the first star, which the ranking's tutorial waits for
  Back();
  Tap("OnClickOneBtn");
  WaitUntil([this] { return HasButton("OnClickRankBtn"); }, "the tutorial");
  // The last button in the list is the one drawn on top. PlaceOf would wait a second first, and
  // the press is meant to come before the fade is over.
  Game().Tap(ReachableButtons().back().point);
  EXPECT_TRUE(HasPopup("Ranking"));
}

TEST_F(HastyInput, TheTopBarDoesNotCloseTheShopUnderItsDialog) {
  StartInLobby(12);
  Tap("OnClickShop");
  Tap("OnClickPurchase");
  WaitForPopup("TwoBtn");
  // Tapped by its place, as the dialog now lies over the shop and its top bar.
  Game().Tap(PlaceOf("OnClickButtonOne"));
  Wait(2);
  EXPECT_TRUE(HasPopup("Shop"));
}

TEST_F(HastyInput, AShopOpenedAsTheLastWordFliesCanBeOpenedAgainOnTheNextStage) {
  StartOnStage(12);
  // Noted before the stage is cleared, because PlaceOf's wait would otherwise outlast the moment
  // when the last word flies.
  const Vec2 shop = PlaceOf("OnClickShop");
  ClearStage();
  Game().Tap(shop);
  ASSERT_TRUE(HasPopup("Shop"));
  WaitForResult();
  Tap("OnClickNextStage");
  WaitForBoard();
  Tap("OnClickShop");
  WaitForPopup("Shop");
}

// As when a quitted stage fades while a finger is still on it.
TEST_F(HastyInput, ADragWhoseTilesAreTakenAwaySpellsNothing) {
  StartOnStage(12);
  const probe::Board board = WaitForBoard();
  const auto at = [&](int row, int col) {
    return std::ranges::find_if(board.tiles, [&](auto& tile) { return tile.row == row && tile.col == col; });
  };
  const probe::Tile& first = board.tiles.front();
  // A tile two columns along in the same row, so from column 0 the drag ends on column 2. The
  // check below comes before the iterator is used, as the search may find no such tile.
  const auto last = at(first.row, first.col + 2);
  ASSERT_NE(last, board.tiles.end());
  Game().Down(first.point);
  Game().Move(last->point);
  // The tile under the start of the drag goes while the finger is still down. The short wait after
  // it lets the game run on without the tile before the finger lifts.
  ColliderAt(Screen::PixelToWorld(first.point))->GetNode().Destroy();
  Wait(0.1);
  Game().Up();
  Wait(1);
  EXPECT_EQ(probe::CurrentBoard().unfound.size(), board.unfound.size());
}

TEST_F(HastyInput, TheBackKeyDismissesASignInFormThatCameUpOverTheMap) {
  StartInLobby(12);
  const Vec2 map = PlaceOf("OnClickStageList");
  Tap("OnClickFBConnect");
  Tap("OnClickConnect");
  // The map opens first and the form then comes up over it, so two presses of the back key are
  // needed: one for the form, one for the map.
  Game().Tap(map);  // before the form has come up
  WaitUntil([this] { return HasButton("Dismiss"); }, "the profile form");
  Wait(0.5);
  Back();
  Wait(1);
  EXPECT_FALSE(HasButton("Dismiss")) << "the back key left the form up";
  Back();
  ExpectToSettleOn("Lobby");
}

}  // namespace
}  // namespace palvoro
