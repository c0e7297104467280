// The game's colours and standard measures.
#pragma once

#include "platform/geometry.h"

namespace palvoro::kit {

inline constexpr Color kInk = Color::Rgb(0x26335C);
inline constexpr Color kSoftInk = Color::Rgb(0x66709A);
inline constexpr Color kCard = Color::Rgb(0xFFF8EA);
inline constexpr Color kWell = Color::Rgb(0xF7E9CD);
inline constexpr Color kTrack = Color::Rgb(0xE6D3AE);
inline constexpr Color kNight = Color::Rgb(0x1B2447);

// A family of colours, with the buttons and bars that are drawn in it.
struct Tone {
  const char* name;
  Color top;
  Color body;
  Color lip;
  bool light;  // takes ink lettering; the others take white
};

// A screen has one main action, and it is green.
inline constexpr Tone kGo{"go", Color::Rgb(0x5FD068), Color::Rgb(0x35B04A), Color::Rgb(0x238036), false};
inline constexpr Tone kBlue{"blue", Color::Rgb(0x5AB8FF), Color::Rgb(0x2F8CF0), Color::Rgb(0x1E62B8), false};
inline constexpr Tone kSun{"sun", Color::Rgb(0xFFD95A), Color::Rgb(0xFFB627), Color::Rgb(0xD9860B), true};
inline constexpr Tone kCoral{"coral", Color::Rgb(0xFF8A7A), Color::Rgb(0xF55D5D), Color::Rgb(0xBF3A45),
                             false};
inline constexpr Tone kCream{"cream", kWhite, Color::Rgb(0xFFF3DC), Color::Rgb(0xD9BC8C), true};
inline constexpr Tone kGrey{"grey", Color::Rgb(0xC5CAD8), Color::Rgb(0xA3AABF), Color::Rgb(0x727A94), false};

inline constexpr float kSmallestTarget = 72;
// The strips that the top bar and the advertisement banner take at the screen's ends.
inline constexpr float kTopBarHeight = 120;
inline constexpr float kBannerHeight = 100;

}  // namespace palvoro::kit
