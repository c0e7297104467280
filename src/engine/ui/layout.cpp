/*
 * Places nodes by writing their positions. An anchor compares the place the screen's size gives it
 * with the one it last applied. A layout passes its node's active children to Arrange when it is
 * pending or asked.
 */
#include "engine/ui/layout.h"

#include <span>

#include "engine/runtime.h"

namespace palvoro {

Vec2 Anchor::Place() const { return (side - Pivot::Centre) * Screen::Size() + pixelOffset; }

void Anchor::Apply() { GetNode().position = applied = Place(); }

void Anchor::Animate(float) {
  if (Place() != applied) Apply();
}

void Layout::Reposition() {
  pending = false;
  auto items = GetNode().Children();
  std::erase_if(items, [](const Node* item) { return !item->ActiveSelf(); });
  // Arrange never gets an empty list, which the grid's division by perRow depends on.
  if (!items.empty()) Arrange(items);
}

void Layout::Animate(float) {
  if (pending) Reposition();
}

void GridLayout::Arrange(const std::vector<Node*>& items) {
  const int count = std::ssize(items), perRow = columns > 0 ? std::min(columns, count) : count;
  const Vec2 span = Vec2(perRow - 1, (count - 1) / perRow) * cell;
  const Vec2 first(-span.x * pivot.x, span.y * (1 - pivot.y));
  for (int i = 0; i < count; ++i) items[i]->position = first + Vec2(i % perRow, -(i / perRow)) * cell;
}

void TableLayout::Arrange(const std::vector<Node*>& items) {
  const size_t perRow = columns > 0 ? columns : items.size();
  float top = 0;
  for (size_t first = 0; first < items.size(); first += perRow) {
    const auto row = std::span(items).subspan(first, std::min(perRow, items.size() - first));
    std::vector<Rect> boxes;
    // Starting one gap short cancels the gap added with the first box: widths 10 and 20 at spacing
    // 5 give 35.
    Vec2 extent(-spacing.x, 0);
    for (const Node* item : row) {
      const Vec2 size = boxes.emplace_back(ContentBounds(*item, GetNode())).Size();
      extent = {extent.x + size.x + spacing.x, std::max(extent.y, size.y)};
    }
    float left = -extent.x * pivot.x;
    for (size_t i = 0; i < row.size(); ++i) {
      // Moves the item by where its content lies now, so its origin need not be the content's
      // centre.
      row[i]->position += Vec2(left - boxes[i].min.x, top - extent.y / 2 - boxes[i].Centre().y);
      left += boxes[i].Size().x + spacing.x;
    }
    top -= extent.y + spacing.y;
  }
  // The gap added below the last row does not count.
  const float height = -top - spacing.y;
  for (Node* item : items) item->position.y += height * (1 - pivot.y);
}

}  // namespace palvoro
