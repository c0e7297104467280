// Labels in the game's lettering: ink on cream, white with an outline on scenery.
#pragma once

#include "engine/ui/label.h"
#include "kit/palette.h"

namespace palvoro::kit {

struct Lettering {
  float size;
  FontWeight weight = FontWeight::ExtraBold;
  Color color = kInk;
  Color outline = kClear;
  TextAlign align = TextAlign::Centre;

  constexpr Lettering Sized(float newSize) const { return {newSize, weight, color, outline, align}; }
  constexpr Lettering In(Color newColor) const { return {size, weight, newColor, outline, align}; }
  constexpr Lettering OnScenery() const { return {size, FontWeight::Black, kWhite, kInk, align}; }
  constexpr Lettering On(const Tone& tone) const {
    return {size, FontWeight::Black, tone.light ? kInk : kWhite, tone.light ? kClear : tone.lip, align};
  }
  // The label's place is then its left or its right edge.
  constexpr Lettering Left() const { return {size, weight, color, outline, TextAlign::Left}; }
  constexpr Lettering Right() const { return {size, weight, color, outline, TextAlign::Right}; }
};

inline constexpr Lettering kTitle{46, FontWeight::Black};
inline constexpr Lettering kHeading{36, FontWeight::Black};
inline constexpr Lettering kBody{30};
inline constexpr Lettering kSmall{24};

// Keeps to its box in every language, by wrapping and then shrinking, and leaves no line nearly empty in the
// scripts that break between letters. Shows a caption, if one is named.
Label& Text(Node& parent, Vec2 at, Vec2 box, const Lettering& lettering, const std::string& captionId = {});
// As big as its text: for numbers and letters.
Label& FreeText(Node& parent, Vec2 at, const Lettering& lettering, std::string text = {});
void SetLettering(Label& label, const Lettering& lettering);

// What is left of a countdown, as a clock: "05:04:03". Whole days are not shown, and a time run out reads
// "00:00:00".
std::string ClockText(double secondsLeft);

}  // namespace palvoro::kit
