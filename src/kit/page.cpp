/*
 * Turns the room between top bar and banner into a page with its own scaled units, from which the
 * sheet and its list are measured.
 */
#include "kit/page.h"

#include "engine/runtime.h"
#include "kit/surfaces.h"

namespace palvoro::kit {

Page::Page(Node& parent, float leastHeight) : node(parent.AddChild("Page", {0, ContentArea().max.y})) {
  const Vec2 room = ContentArea().Size();
  const float scale = std::min({1.0f, room.x / kWidth, room.y / leastHeight});
  node.SetScale(scale);
  size = room / scale;
}

ListParts Page::ListSheet(float top, Foot foot) const {
  constexpr float kRim = 8;
  Plate(node, {0, top}, {size.x, Screen::Size().y * 2}).pivot = Pivot::Top;
  // With size.y 1000 and top -100 the list is 892 high and ends at -1000, the banner's edge. The
  // banner's height is in screen units, hence the division.
  const float height = size.y + top - kRim + (foot == Foot::OverBanner ? kBannerHeight / node.scale.y : 0);
  const ListParts list = ScrollList(node, {0, top - kRim - height / 2}, {size.x, height});
  list.view.padding = 12;
  return list;
}

Tag Page::SheetTab(Node& face, const std::string& captionId) {
  auto& plate = Plate(face, {}, {200, 64}, kWell, 16);
  return {face, Text(face, {}, {180, 42}, kHeading.Sized(26), captionId), plate};
}

}  // namespace palvoro::kit
