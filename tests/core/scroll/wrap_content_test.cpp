/*
 * Scrolls a list that shows many rows with ten items, moving an item to a new row when it gets too
 * far from the window. Build sets the list up, the fill callback notes the latest row of each
 * item, and Shown turns these notes into a range.
 */
#include "core/scroll/wrap_content.h"
#include "support/game_fixture.h"

namespace palvoro {
namespace {

// Ten items of 200 in a window of 600.
class WrapContent : public GameFixture {
 protected:
  void Build(int rows, int perLine, ScrollView::Movement movement = ScrollView::Movement::Vertical) {
    view = ScrollView::AddTo(MainCamera().AddChild("View"), {600, 600}, movement);
    list = view->GetNode().AddChild("List").Add<RVUIWrapContent>();
    list->maxPerLine = perLine;
    for (int i = 0; i < 10; ++i) list->AddChild(list->GetNode().AddChild("Item").Add<RVUIContents>());
    // The callback is set before the items are laid out, so the first filling is noted too; Shown
    // needs at least one entry.
    list->onInitializeItem = [this](RVUIContents& item, int, int row) { rowOf[&item] = row, ++fills; };
    list->SetMinMaxIndex(rows);
    list->SortBasedOnScrollMovement();
    RunFrames();
  }

  // The first and the last row that have an item, which must be all those between.
  std::pair<int, int> Shown() const {
    std::set<int> rows;
    for (const auto& [item, row] : rowOf) rows.insert(row);
    EXPECT_EQ(*rows.rbegin() - *rows.begin() + 1, std::ssize(rows));
    return {*rows.begin(), *rows.rbegin()};
  }

  Handle<ScrollView> view;
  Handle<RVUIWrapContent> list;
  std::map<RVUIContents*, int> rowOf;
  int fills = 0;
};

TEST_F(WrapContent, OnlyItemsThatLeaveReachAreRefilled) {
  Build(120, 1);
  fills = 0;
  view->MoveTo({0, 1100});
  EXPECT_EQ(Shown(), std::pair(1, 10));
  // Ten items of 200 reach 1000 to either side. After 1100 row 0 is out of reach and its item
  // becomes row 10, while row 1 is only 900 away.
  EXPECT_EQ(fills, 1);
  EXPECT_FALSE(view->restrictWithinPanel);
}

TEST_F(WrapContent, StopsAtTheLastRowAndFindsItsWayBack) {
  Build(120, 1);
  list->SetFocusToDirect(119);
  // The items stop at the last row, although the window's middle would call for rows beyond it.
  EXPECT_EQ(Shown(), std::pair(110, 119));
  EXPECT_TRUE(view->restrictWithinPanel);

  list->ResetClipping();
  Wait(3);
  EXPECT_EQ(Shown(), std::pair(0, 9));
  EXPECT_EQ(view->GetNode().position, Vec2());
}

TEST_F(WrapContent, SpringsSidewaysToARow) {
  Build(120, 1, ScrollView::Movement::Horizontal);
  list->SetFocus(50);
  Wait(3);
  EXPECT_EQ(Shown(), std::pair(45, 54));
}

TEST_F(WrapContent, LinesHoldSeveralRows) {
  Build(10, 3);
  const auto* eighth = list->GetNode().Children()[7]->Get<RVUIContents>();
  // Index 7 is 2 * 3 + 1, so the item stands in the third line and second column: 200 across, 400
  // down.
  EXPECT_EQ(eighth->localPosition(), Vec2(200, -400));
  EXPECT_EQ(list->GetRealindex(*eighth), 7);
}

TEST_F(WrapContent, WithoutRowsNothingMoves) {
  Build(0, 1);
  view->MoveTo({0, 5000});
  // With no rows the items keep their first numbers, however far the view moves.
  EXPECT_EQ(Shown(), std::pair(0, 9));
}

}  // namespace
}  // namespace palvoro
