/*
 * Makes the nodes that other pieces are parented to: groups placed or scaled for the screen,
 * panels that set drawing depth, and pictures. Plates, cards, bubbles and backdrops all go through
 * Image, so a change there reaches each of them.
 */
#include "kit/surfaces.h"

#include "engine/runtime.h"
#include "engine/ui/layout.h"

namespace palvoro::kit {
namespace {

// Ample, so that a cover still holds while its parent is moved or scaled.
Vec2 BeyondScreen() { return Screen::Size() * 3; }

}  // namespace

Rect ContentArea() {
  const Vec2 half = Screen::Size() / 2;
  // The origin is the screen's middle. On a screen of 720 by 1280 this runs from (-360, -540) to
  // (360, 520), so its centre lies at y -10, not 0.
  return {-half + Vec2(0, kBannerHeight), half - Vec2(0, kTopBarHeight)};
}

Node& Anchored(Node& parent, std::string name, Vec2 side, Vec2 offset) {
  Node& group = parent.AddChild(std::move(name));
  group.Add<Anchor>(side, offset).Apply();
  return group;
}

Node& Fitted(Node& parent, std::string name, float height, const Rect& area) {
  constexpr float kDesignWidth = 720;
  Node& group = parent.AddChild(std::move(name), area.Centre());
  // Content 1000 high in an area 900 high gets 0.9, unless the width asks for less. The 1 keeps it
  // from being enlarged.
  group.SetScale(std::min({1.0f, area.Size().y / height, area.Size().x / kDesignWidth}));
  return group;
}

Panel& Layer(Node& parent, std::string name, int rise) {
  // Depth counts from the nearest panel, or from 0 without one. Sibling layers with equal rise
  // share a depth.
  const Panel* enclosing = parent.GetInParents<Panel>();
  return parent.AddChild(std::move(name)).Add<Panel>((enclosing ? enclosing->depth : 0) + rise);
}

Sprite& Image(Node& parent, const std::string& picture, Vec2 at, Vec2 size, Color color) {
  auto& sprite = parent.AddChild(picture.empty() ? "Image" : picture, at).Add<Sprite>(picture, size);
  sprite.color = color;
  return sprite;
}

Sprite& Plate(Node& parent, Vec2 at, Vec2 size, Color color, int radius) {
  return Image(parent, fmt::format("rounded_{}", radius), at, size, color);
}

Sprite& Card(Node& parent, Vec2 at, Vec2 size) { return Image(parent, "card", at, size); }

Sprite& Bubble(Node& parent, Vec2 at, Vec2 size, float tailX) {
  auto& bubble = Image(parent, "bubble", at, size);
  Image(bubble, "bubble_tail", {tailX, -size.y / 2 - 14}).flipX = tailX > 0;
  return bubble;
}

Sprite& Backdrop(Node& parent, const std::string& picture) {
  auto& backdrop = Image(parent, picture, {}, Screen::Size() + Vec2(2, 2) * kBackdropOverhang);
  backdrop.fit = Sprite::Fit::Cover;
  return backdrop;
}

BoxCollider& Blocker(Node& parent) { return parent.AddChild("Blocker").Add<BoxCollider>(BeyondScreen()); }

ColorBox& Dim(Node& parent, float opacity) {
  // The colour goes on the blocker's own node, so switching that node off removes both.
  auto& dim = Blocker(parent).GetNode().Add<ColorBox>(BeyondScreen(), kNight.WithAlpha(opacity));
  dim.covers = true;
  return dim;
}

}  // namespace palvoro::kit
