#include "kit/popup_card.h"

#include "engine/runtime.h"
#include "kit/motion.h"
#include "kit/pieces.h"
#include "kit/surfaces.h"

namespace palvoro::kit {
namespace {

constexpr float kRibbonOverhang = 60;
constexpr float kSideMargin = 16;
constexpr float kCloseSeconds = 0.16f;

// As near to the screen's middle as it can be without its ribbon leaving the screen, or passing into the room
// kept at the top, or its foot meeting the banner.
void Fit(Node& holder, Vec2 size, float keptAtTop) {
  const Vec2 screen = Screen::Size();
  const float scale = std::min({1.0f, (screen.y - kBannerHeight - keptAtTop) / (size.y + kRibbonOverhang),
                                screen.x / (size.x + 2 * kSideMargin)});
  holder.SetScale(scale);
  const float lowest = kBannerHeight + (size.y * scale - screen.y) / 2;
  const float highest = (screen.y - size.y * scale) / 2 - keptAtTop - kRibbonOverhang * scale;
  holder.position.y = std::max(lowest, std::min(0.0f, highest));
}

}  // namespace

PopupCard::Frame PopupCard::Build(Node& root, Vec2 size, Look look, Room room) {
  root.GetOrAdd<Panel>();
  Blocker(root);  // apart from the dimming, which lets touches through while it is faded out
  Node& animated = root.AddChild("PopupAnimation");
  Node& dim = Dim(animated, look == Look::Bare ? 0.82f : 0.68f);
  Node& holder = animated.AddChild("Fit");
  Fit(holder, size, room == Room::BelowTopBar ? kTopBarHeight : 0);
  Node& body = holder.AddChild("Card");
  if (look == Look::Cream) Card(body, {}, size);
  return {animated.Add<Animator>(), dim, body};
}

Label& PopupCard::Title(const std::string& captionId, const Tone& tone) const {
  return Ribbon(body, {0, Top() - 8}, std::min(size.x - 170, 480.0f), captionId, tone).label;
}

Label& PopupCard::Paragraph(Vec2 at, float width, const std::string& captionId, float height) const {
  return Text(body, at, {width, height}, kBody, captionId);
}

ButtonParts PopupCard::Button(const Tone& tone, Vec2 at, Action action, const std::string& captionId,
                              Vec2 buttonSize) const {
  return PushButton(body, tone, at, buttonSize, std::move(action), captionId);
}

ButtonParts PopupCard::CloseButton(Action action) const {
  return RoundButton(body, kCream, size / 2 - Vec2(30, 22), "glyph_close", std::move(action), {}, 80);
}

Clip PopupCard::OpenClip() const {
  Clip clip("popup_appear", kMoveSeconds);
  return PopIn(FadeIn(clip, dim), body);
}

Clip PopupCard::CloseClip() const {
  Clip clip("popup_disappear", kCloseSeconds);
  return PopOut(FadeOut(clip, dim), body).Event(kCloseSeconds, "OnCallback");
}

}  // namespace palvoro::kit
