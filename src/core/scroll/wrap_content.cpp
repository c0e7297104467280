/*
 * Lays the items out in cells below a scroll view and, when the view moves, shifts those too far
 * from the centre of its window by whole spans, so that a few items can stand for many rows. An
 * item's row is not stored but worked out from its position, so code that moves an item must then
 * call UpdateItem. WrapContent does the shifting, within the line range from SetMinMaxIndex, and
 * OnStart hooks it to the view. Focus positions are measured from the view position saved in
 * OnCreate.
 */
#include "core/scroll/wrap_content.h"

namespace palvoro {
namespace {

// Rounds to the nearest cell, so that a position slightly off through float arithmetic, such as
// 399.9 with cells of 200, counts as cell 2 and not 1.
int Cells(float coordinate, float cell) { return static_cast<int>(std::nearbyint(coordinate / cell)); }

}  // namespace

void WrapContentList::OnCreate() {
  if (const ScrollView* view = GetUIScrollView()) mSaveStartPanelPosition = view->GetNode().position;
}

void WrapContentList::OnStart() {
  // Runs while mFirstTime is still set, so that items already in reach are filled although they do
  // not move.
  if (AutoStartReset) WrapContent();
  if (ScrollView* view = GetUIScrollView()) view->onMoved = ACTION(*this, WrapContent);
  mFirstTime = false;
}

bool WrapContentList::IsHorizontal() const {
  const ScrollView* view = GetUIScrollView();
  return view && view->movement == ScrollView::Movement::Horizontal;
}

bool WrapContentList::GrowsUpwards() const {
  const ScrollView* view = GetUIScrollView();
  return view && view->contentPivot == Pivot::Bottom;
}

void WrapContentList::HoldDrag(bool enabled) {
  if (ScrollView* view = GetUIScrollView()) view->SetEnabled(enabled);
}

void WrapContentList::SetMinMaxIndex(int dataCount) {
  const int lastLine = LineOf(dataCount - 1);
  if (IsHorizontal() || GrowsUpwards())
    mMaxIndex = lastLine;
  else
    mMinIndex = -lastLine;
}

void WrapContentList::SortByPosition() {
  std::ranges::stable_sort(mChildren, {}, [horizontal = IsHorizontal()](const auto& item) {
    return horizontal ? item->localPosition().x : -item->localPosition().y;
  });
}

void WrapContentList::SortBasedOnScrollMovement() {
  if (!GetUIScrollView()) return;
  SortByPosition();
  ResetChildPositions();
}

void WrapContentList::SortAlphabetically() {
  if (!GetUIScrollView()) return;
  std::ranges::stable_sort(mChildren, {}, [](const auto& item) { return item->GetNode().name; });
  ResetChildPositions();
}

void WrapContentList::ResetChildPositions(int startX) {
  startX = std::max(startX, 0);
  const bool horizontal = IsHorizontal();
  const float lineStep = GrowsUpwards() ? cellHeight : -cellHeight;
  for (int i = 0; i < std::ssize(mChildren); ++i) {
    const int line = LineOf(i);
    const int place = i - line * maxPerLine;
    mChildren[i]->SetLocalPosition(horizontal ? Vec2(cellWidth * (startX + line), -cellHeight * place)
                                              : Vec2(cellWidth * (startX + place), lineStep * line));
    UpdateItem(*mChildren[i], i);
  }
}

void WrapContentList::UpdateChildren() {
  for (int i = 0; i < std::ssize(mChildren); ++i) UpdateItem(*mChildren[i], i);
}

void WrapContentList::WrapContent() {
  ScrollView* view = GetUIScrollView();
  if (!view) return;
  const auto axis = IsHorizontal() ? &Vec2::x : &Vec2::y;
  const float cell = IsHorizontal() ? cellWidth : cellHeight;
  const bool recycles = maxPerLine > 0 && cell > 0;
  // The length that the items cover together: 12 items, 3 per line, in cells of 200 give 800, so
  // reach is 400 either side of the centre.
  const float span = recycles ? cell * mChildren.size() / maxPerLine : 0;
  const float centre = GetNode().ToLocal(view->GetNode().ToWorld(view->panel->clipOffset)).*axis;

  bool limitHit = false;
  for (int i = 0; i < std::ssize(mChildren); ++i) {
    RVUIContents& item = *mChildren[i];
    Vec2 position = item.localPosition();
    const auto outOfReach = [&] { return recycles && std::abs(position.*axis - centre) > span / 2; };
    // A jump of the view can leave an item several spans behind.
    const float step = position.*axis < centre ? span : -span;
    // The sign check ends the loop once the item has passed the centre, so rounding cannot drive
    // it on for ever. With a span of 800 and the centre at -2000, an item at 0 goes to -800 and
    // then to -1600, which is in reach.
    while (outOfReach() && (centre - position.*axis) * step > 0) {
      const int line = Cells(position.*axis + step, cell);
      if (line < mMinIndex || line > mMaxIndex) break;
      position.*axis += step;
    }
    limitHit |= outOfReach();
    if (position == item.localPosition() && (!mFirstTime || outOfReach())) continue;
    item.SetLocalPosition(position);
    UpdateItem(item, i);
  }
  // An item left out of reach found no line to move to, so the view is held within its panel;
  // otherwise it scrolls freely.
  view->restrictWithinPanel = limitHit || !recycles;
}

// Lines below the first have negative y, hence the absolute values. In a vertical list with 3 per
// line and cells of 200, an item at (200, -800) is 1 across and 4 down: row 13.
int WrapContentList::GetRealindex(const RVUIContents& item) const {
  const int across = std::abs(Cells(item.localPosition().x, cellWidth));
  const int down = std::abs(Cells(item.localPosition().y, cellHeight));
  return IsHorizontal() ? across * maxPerLine + down : down * maxPerLine + across;
}

bool WrapContentList::IsNearView(const RVUIContents& item) const {
  const ScrollView* view = GetUIScrollView();
  if (!view || !view->panel) return true;
  const auto axis = IsHorizontal() ? &Vec2::x : &Vec2::y;
  const float centre = GetNode().ToLocal(view->GetNode().ToWorld(view->panel->clipOffset)).*axis;
  const float window = view->panel->clipSize.*axis;
  const float cell = IsHorizontal() ? cellWidth : cellHeight;
  return std::abs(item.localPosition().*axis - centre) <= window * 1.5f + cell / 2;
}

int WrapContentList::GetIndex(const Node& object) const {
  return std::abs(Cells(IsHorizontal() ? object.position.x : object.position.y, cellHeight) * maxPerLine);
}

float WrapContentList::FocusDistance(int index) const {
  return IsHorizontal() ? cellWidth * LineOf(index) - mRiviPos : cellHeight * LineOf(index) + mRiviPos;
}

Vec2 WrapContentList::ViewPosition(float distance) const {
  const Vec2 start = mSaveStartPanelPosition, scale = GetNode().scale;
  return IsHorizontal() ? Vec2((start.x - distance) * scale.x, start.y)
                        : Vec2(start.x, (start.y + distance) * scale.y);
}

void WrapContentList::SetFocus(int index, float strength) {
  if (ScrollView* view = GetUIScrollView()) view->SpringTo(ViewPosition(FocusDistance(index)), strength);
}

void WrapContentList::SetFocusToCenter(int index) {
  ScrollView* view = GetUIScrollView();
  if (!view) return;
  if (!IsHorizontal())
    return view->SpringTo(ViewPosition(mRiviPos + cellHeight * mSpaceIdex * LineOf(index)));
  const float cellsBefore = mSpaceIdex >= index     ? mSpaceIdex
                            : index < mGridMaxIndex ? index
                                                    : mGridMaxIndex - 1;
  view->SpringTo(ViewPosition(FocusDistance(index) - (cellsBefore - 0.5f) * cellWidth));
}

void WrapContentList::SetSpace(const Node& object) {
  if (std::exchange(isSelect, false)) SortBasedOnScrollMovement();
  SetFocus(std::abs(Cells(object.position.y, cellHeight) * maxPerLine));
}

void WrapContentList::SetFocusToDirect(int index) {
  if (ScrollView* view = GetUIScrollView()) view->MoveTo(ViewPosition(FocusDistance(index)));
}

void WrapContentList::SetFocusJump(int index) {
  ScrollView* view = GetUIScrollView();
  if (!view) return;
  const float x = ViewPosition(FocusDistance(index)).x;
  // Starts the items at the wanted row. With the start at 0, scale 1, one per line, cells of 200
  // and mRiviPos 10, row 5 gives x = -990, so the first item lands at 990, which Cells rounds to
  // 5.
  for (int i = 0; i < std::ssize(mChildren); ++i) mChildren[i]->SetLocalPosition({cellWidth * i - x, 0});
  SortByPosition();
  view->MoveTo({x, 0});
  WrapContent();
  // WrapContent fills the items it shifts, but the others were moved above and need filling too.
  UpdateChildren();
}

void WrapContentList::ResetClipping(int index, bool isChecker) {
  if (ScrollView* view = GetUIScrollView())
    view->SpringTo(isChecker ? ViewPosition(FocusDistance(index)) : mSaveStartPanelPosition);
  isSelect = false;
  ResetChildPositions();
}

}  // namespace palvoro
