// What other pieces stand on: groups, pictures, plates and backdrops.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "kit/palette.h"

namespace palvoro::kit {

// The screen between the top bar and the banner, in the space of a screen's root.
Rect ContentArea();

// A group at an offset from a side of the screen (a Pivot).
Node& Anchored(Node& parent, std::string name, Vec2 side, Vec2 offset = {});
// A group for content designed `height` high: centred in `area`, and scaled down where that is lower.
Node& Fitted(Node& parent, std::string name, float height, const Rect& area = ContentArea());
// A group that draws over its enclosing panel and over the layers with a lower `rise`, such as a scrolling
// list.
Panel& Layer(Node& parent, std::string name, int rise = 2);
// Hides an object and hands it back: `popup.mark = kit::Hidden(kit::Image(...))`.
template <class T>
T& Hidden(T& thing) {
  thing.SetActive(false);
  return thing;
}

// Without a size it has the picture's own. It keeps its shape within the size, unless it is nine-sliced.
Sprite& Image(Node& parent, const std::string& picture, Vec2 at = {}, Vec2 size = {}, Color color = kWhite);
// A flat rounded box; the radius is 8, 16 or 28.
Sprite& Plate(Node& parent, Vec2 at, Vec2 size, Color color = kWell, int radius = 28);
// The cream card with a lip.
Sprite& Card(Node& parent, Vec2 at, Vec2 size);
// A white speech bubble whose tail hangs from its lower edge, `tailX` from the middle and pointing outwards.
Sprite& Bubble(Node& parent, Vec2 at, Vec2 size, float tailX = -40);

// A backdrop reaches this far beyond each edge of the screen, in interface units, so that no edge shows
// between it and the screen's.
inline constexpr float kBackdropOverhang = 1;
// These three cover the screen.
Sprite& Backdrop(Node& parent, const std::string& picture);
BoxCollider& Blocker(Node& parent);
// Darkens what lies behind and takes its touches.
ColorBox& Dim(Node& parent, float opacity = 0.68f);

}  // namespace palvoro::kit
