// A scrolling list that shows any number of rows with a fixed number of items. Items that scroll out of reach
// move to the other end, and the owner is asked to fill them with the row they now stand for.
//
// The list sits below a scroll view, and its items below it. Add them with AddChild and set onInitializeItem;
// then, whenever the rows change, call SetMinMaxIndex, ResetClipping and SortBasedOnScrollMovement.
#pragma once

#include "core/events/game_event_handler.h"
#include "engine/ui/scroll_view.h"

namespace palvoro {

// The base of a list's items.
class RVUIContents : public GameEventHandler {
 public:
  Vec2 localPosition() const { return GetNode().position; }
  void SetLocalPosition(Vec2 position) { GetNode().position = position; }

  void HandleGameEvent(GameEvent&) override {}
};

// All of the list that does not depend on the type of its items.
class WrapContentList : public Component {
 public:
  bool AutoStartReset = true;
  float cellWidth = 200;
  float cellHeight = 200;
  int maxPerLine = 0;   // items side by side; nothing is recycled while this is 0
  float mRiviPos = 10;  // how much further a focus scrolls
  // For SetFocusToCenter: the lines before the centre, and the line beyond which it does not scroll.
  float mSpaceIdex = 0;
  float mGridMaxIndex = 0;
  bool isSelect = false;

  Panel* GetPanel() const { return GetNode().GetInParents<Panel>(); }
  ScrollView* GetUIScrollView() const { return GetNode().GetInParents<ScrollView>(); }
  // False stops the player from scrolling.
  void HoldDrag(bool enabled);

  void SetMinMaxIndex(int dataCount);
  // These put the items in order, lay them out from the first cell and have each filled.
  void SortBasedOnScrollMovement();
  void SortAlphabetically();
  void ResetChildPositions(int startX = 0);
  void UpdateChildren();
  void WrapContent();

  // The row that an item stands for.
  int GetRealindex(const RVUIContents& item) const;
  // The first row of the line that an object is on.
  int GetIndex(const Node& object) const;
  // Whether an item is in view, or within a view's length of it and so soon to be; what an item shows that
  // is costly to fetch is fetched only then.
  bool IsNearView(const RVUIContents& item) const;

  // These spring to a row.
  void SetFocus(int index, float strength = ScrollView::kSpringStrength);
  void SetFocusToCenter(int index);
  void SetSpace(const Node& object);
  // These go there at once; the second is for a list of one row.
  void SetFocusToDirect(int index);
  void SetFocusJump(int index);
  // Springs back to the start, or with `isChecker` to a row, and lays the items out afresh.
  void ResetClipping(int index = 0, bool isChecker = false);

  void OnCreate() override;
  void OnStart() override;

 protected:
  std::vector<Handle<RVUIContents>> mChildren;

 private:
  virtual void UpdateItem(RVUIContents& item, int childIndex) = 0;

  bool IsHorizontal() const;
  bool GrowsUpwards() const;
  int LineOf(int index) const { return maxPerLine == 0 ? 0 : index / maxPerLine; }
  // Where the view is when it has scrolled so far along its axis.
  Vec2 ViewPosition(float distance) const;
  float FocusDistance(int index) const;
  void SortByPosition();

  Vec2 mSaveStartPanelPosition;
  // The lines that hold rows, counted along the axis.
  int mMinIndex = 0;
  int mMaxIndex = 0;
  bool mFirstTime = true;
};

template <class T>
class RVUIWrapContentWraper : public WrapContentList {
 public:
  // Fills the item from that row, or hides it if there is no such row.
  std::function<void(T& item, int childIndex, int dataIndex)> onInitializeItem;

  void AddChild(T& item, bool clear = false) {
    if (clear) mChildren.clear();
    mChildren.push_back(item);
  }

 private:
  void UpdateItem(RVUIContents& item, int childIndex) override {
    if (onInitializeItem) onInitializeItem(static_cast<T&>(item), childIndex, GetRealindex(item));
  }
};

using RVUIWrapContent = RVUIWrapContentWraper<RVUIContents>;

}  // namespace palvoro
