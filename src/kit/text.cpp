/*
 * Turns a Lettering into label settings and builds labels from it. Text is FreeText with a box and
 * a caption added, so both take their look from SetLettering.
 */
#include "kit/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace palvoro::kit {

void SetLettering(Label& label, const Lettering& lettering) {
  constexpr float kOutlineShare = 0.11f;
  constexpr float kSmallestFont = 22;  // the least that reads at arm's length
  label.fontSize = lettering.size;
  // The floor may not exceed the size itself: lettering of 18 gets 18, not 22.
  label.minFontSize = std::min(kSmallestFont, lettering.size);
  label.weight = lettering.weight;
  label.color = lettering.color;
  label.outlineColor = lettering.outline;
  // Size 46 gives 5.06, rounded to 5; a fully transparent outline gets no width.
  label.outlineWidth = lettering.outline.a > 0 ? std::round(lettering.size * kOutlineShare) : 0;
  label.align = lettering.align;
  label.pivot = lettering.align == TextAlign::Left    ? Pivot::Left
                : lettering.align == TextAlign::Right ? Pivot::Right
                                                      : Pivot::Centre;
}

Label& FreeText(Node& parent, Vec2 at, const Lettering& lettering, std::string text) {
  auto& label = parent.AddChild("Label", at).Add<Label>();
  SetLettering(label, lettering);
  label.SetText(std::move(text));
  return label;
}

Label& Text(Node& parent, Vec2 at, Vec2 box, const Lettering& lettering, const std::string& captionId) {
  auto& label = FreeText(parent, at, lettering);
  label.overflow = Overflow::Shrink;
  label.balanced = true;
  label.size = box;
  label.SetCaption(captionId);
  return label;
}

std::string ClockText(double secondsLeft) {
  // Clamping comes before the cut to whole seconds, so no field can turn negative. 18243.9 reads
  // "05:04:03", and 90000, which is 25 hours, reads "01:00:00".
  const auto seconds = static_cast<int64_t>(std::max(0.0, secondsLeft));
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace palvoro::kit
